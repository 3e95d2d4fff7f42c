#pragma once

// The type of a field of an in-memory table, as far as the audit log tells them apart.
// The last four have no text of their own in the log.
enum class TipoCampo {
    Texto,
    Memo,
    MemoFormatado,
    Blob,
    InteiroCurto,
    Inteiro,
    InteiroLongo,
    Logico,
    Flutuante,
    Moeda,
    DecimalFixo,
    Data,
    Hora,
    DataHora,
    Timestamp,
    TextoLargo,
    Palavra,
    AutoIncremento,
    Decimal,
};
