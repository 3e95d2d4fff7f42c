/*
 * Evaluates a small expression over the rows of a table and stores the outcome in one target row.
 * The expression is split into operands with the operator that follows each, and every pair folds
 * the sums of its matching rows into three running totals, one per amount column. Operators apply
 * from left to right, without precedence.
 */
#include "TotalizaLinha.h"

#include "Arredonda.h"

#include <array>

namespace {

const std::array<QString, 3> kColunas = {QStringLiteral("PREV_INICIAL"), QStringLiteral("PREV_ATUAL"),
                                         QStringLiteral("ACUMULADO")};

} // namespace

std::vector<OperandoExpressao> OperandosExpressao(const QString &expressao)
{
    std::vector<OperandoExpressao> operandos;
    QString operando;
    for (const QChar c : expressao) {
        if (c != u'+' && c != u'-' && c != u'*' && c != u'/') {
            operando += c;
            continue;
        }
        operandos.push_back({operando, c});
        operando.clear();
    }
    return operandos;
}

void TotalizaLinha(const QString &campoChave, int alvo, const QString &expressao, mem::MemTable &CDS)
{
    // Exact running totals: a product or a quotient is rounded only once, when written.
    std::array<ValorExato, 3> totais{};
    // Totals start at 0 and the operator written after an operand is the one applied to it:
    // "3+10-" gives 0 + row 3 - row 10.
    for (const auto &[operando, c] : OperandosExpressao(expressao)) {
        const QString filtro = campoChave + QStringLiteral(" = ") + operando;
        std::array<ValorExato, 3> somas{};
        for (size_t i = 0; i < kColunas.size(); ++i)
            somas[i] = CDS.sum(kColunas[i], filtro);
        for (size_t i = 0; i < kColunas.size(); ++i) {
            switch (c.unicode()) {
            case u'+':
                totais[i] = totais[i] + somas[i];
                break;
            case u'-':
                totais[i] = totais[i] - somas[i];
                break;
            case u'*':
                totais[i] = totais[i] * somas[i];
                break;
            default:
                // A zero first sum zeroes all three; a zero sum of another column cannot divide
                // either, and zeroes its own total.
                if (!somas[0].isZero() && !somas[i].isZero())
                    totais[i] = totais[i] / somas[i];
                else
                    totais[i] = ValorExato();
            }
        }
    }

    // The target is looked up only after the sums are done; when no row has that key, the table
    // stays unchanged.
    const int linha = CDS.locate(campoChave, {alvo});
    if (linha < 0)
        return;
    for (size_t i = 0; i < kColunas.size(); ++i)
        CDS.setMoney(linha, CDS.columnIndex(kColunas[i]), Arredonda(totais[i]));
}
