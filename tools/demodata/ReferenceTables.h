#pragma once

namespace fb {
class Transaction;
}

namespace demo {

// Writes the lookup tables that the journal refers to (RECTAB, FONGRUPO, VINCODIGO, TABSUBFUNCAO,
// TABCATEC, DESDIS) from the catalog. DESPES, one row per commitment, is written with the journal.
class ReferenceTables
{
public:
    static void write(fb::Transaction &transaction);
};

} // namespace demo
