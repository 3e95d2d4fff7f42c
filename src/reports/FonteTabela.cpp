#include "FonteTabela.h"

#include "ReportError.h"

QVariant FonteTabela::value(int row, const QString &field) const
{
    // The layout asks for the same few names on every row: look each one up once.
    auto coluna = m_colunas.constFind(field);
    if (coluna == m_colunas.constEnd()) {
        try {
            coluna = m_colunas.insert(field, m_tabela.columnIndex(field));
        } catch (const mem::Error &) {
            throw rpt::ReportError(QStringLiteral("O relatório pede o campo \"%1\", que a tabela de resultados não tem.")
                                       .arg(field));
        }
    }
    return m_tabela.value(row, *coluna);
}
