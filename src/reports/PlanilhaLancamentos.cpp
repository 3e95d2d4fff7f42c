/*
 * Turns the table into one in-memory sheet, row by row through celula, and hands it to EscreveXlsx
 * at the end. The total comes from the caller and is not summed here.
 */
#include "PlanilhaLancamentos.h"

#include "EscritaXlsx.h"

#include "FormatoConsulta.h"

namespace {

QVariant celula(const mem::MemTable &t, int linha, int coluna, int datae)
{
    const QVariant v = t.value(linha, coluna);
    if (v.isNull())
        return {};
    // The cell's kind must match the column's tipo set below: a double for Float columns, text for
    // the others.
    switch (t.columns()[size_t(coluna)].type) {
    case mem::ColumnType::Float:
        return v.toDouble();
    case mem::ColumnType::Integer:
        return v.toString(); // codes, not amounts
    case mem::ColumnType::Text:
        break;
    }
    if (coluna == datae)
        return FormatoConsulta::data(v.toString());
    return v.toString();
}

} // namespace

void GravaPlanilhaLancamentos(const QString &arquivo, const QStringList &cabecalho, const mem::MemTable &lancamentos,
                              double total)
{
    FolhaMontada folha;
    folha.nome = QStringLiteral("Lançamentos");
    const int colunas = int(lancamentos.columns().size());
    for (const mem::ColumnDef &c : lancamentos.columns()) {
        ColunaFolha coluna;
        coluna.titulo = c.name;
        coluna.tipo = c.type == mem::ColumnType::Float ? TipoColuna::Valor : TipoColuna::Texto;
        // ORIGEM is tested first, so it gets 40 whatever its type.
        coluna.largura = c.name == QLatin1String("ORIGEM") ? 40.0 : c.type == mem::ColumnType::Float ? 16.0 : 12.0;
        folha.colunas.push_back(coluna);
    }
    const int datae = lancamentos.columnIndex(QStringLiteral("DATAE"));
    for (int r = 0; r < lancamentos.rowCount(); ++r) {
        LinhaFolha linha;
        for (int c = 0; c < colunas; ++c)
            linha.celulas.push_back(celula(lancamentos, r, c, datae));
        folha.linhas.push_back(std::move(linha));
    }
    LinhaFolha ultima{true, std::vector<QVariant>(size_t(colunas))};
    // Needs at least two columns, the last holding the amounts: with seven, the label goes to
    // index 5 and the total to index 6.
    ultima.celulas[size_t(colunas - 2)] = QStringLiteral("TOTAL");
    ultima.celulas[size_t(colunas - 1)] = total;
    folha.linhas.push_back(std::move(ultima));
    EscreveXlsx(arquivo, cabecalho, {folha});
}
