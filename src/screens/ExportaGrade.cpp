/*
 * Exports a grid in two ways that share its columns, its row order and its total line. CSV goes
 * out line by line through ArquivoCsv, while the spreadsheet is first assembled whole in memory
 * and then written by EscreveXlsx. For each cell, campoCsv or celulaXlsx decides between the
 * stored value and the text the grid shows. Progress is reported before each row, which is also
 * where a cancel can interrupt.
 */
#include "ExportaGrade.h"

#include "ArquivoCsv.h"
#include "EscritaXlsx.h"
#include "FormatoConsulta.h"
#include "ModeloGrade.h"

#include <QDateTime>

namespace {

const QString kTotal = QStringLiteral("TOTAL");

// One summed column is enough for a total line; without any, the exports end at the last row.
bool temSomas(const ModeloGrade &grade)
{
    for (const ColunaGrade &c : grade.colunas())
        if (c.somada)
            return true;
    return false;
}

// The column whose cell of the total line says "TOTAL".
size_t colunaDoRotulo(const ModeloGrade &grade)
{
    // The first marked column wins. With none marked, as in the list from ColunasLancamentos, the
    // label falls in column 0.
    for (size_t c = 0; c < grade.colunas().size(); ++c)
        if (grade.colunas()[c].rotuloDoTotal)
            return c;
    return 0;
}

// Amounts are formatted anew from the stored value, because the grid's text has grouping and
// perhaps a currency sign: 1.234,56 on the screen becomes 1234,56 here. Other columns export what
// the grid shows. A null amount gives an empty field, not zero.
QString campoCsv(const ModeloGrade &grade, int linha, int coluna)
{
    if (!DeValor(grade.colunas()[size_t(coluna)].formato))
        return grade.texto(linha, coluna);
    const QVariant valor = grade.valor(linha, coluna);
    return valor.isNull() ? QString() : FormatoConsulta::decimal(Dinheiro::deValor(valor));
}

// Gives the cell as a typed value where the column has one: amounts and integers go through
// unchanged, dates become a QDateTime, and the rest is the grid's text. Null stays an empty cell.
QVariant celulaXlsx(const ModeloGrade &grade, int linha, int coluna)
{
    const QVariant valor = grade.valor(linha, coluna);
    if (valor.isNull())
        return {};
    switch (grade.colunas()[size_t(coluna)].formato) {
    case FormatoColuna::Valor:
    case FormatoColuna::Moeda:
    case FormatoColuna::Inteiro:
        return valor;
    case FormatoColuna::Data: {
        // A date cell, which the spreadsheet sorts and filters as a date.
        const QDateTime quando = FormatoConsulta::momento(valor.toString());
        if (quando.isValid())
            return quando;
        // A text that momento cannot read is not lost: it leaves the switch and is exported as the
        // grid shows it.
        break;
    }
    case FormatoColuna::Texto:
        break;
    }
    return grade.texto(linha, coluna);
}

const QString kExportacao = QStringLiteral("Exportação dos lançamentos");

} // namespace

void ExportaGradeCsv(const ModeloGrade &grade, const QString &caminho, proc::Andamento *andamento)
{
    ArquivoCsv arquivo(caminho);
    const int colunas = int(grade.colunas().size());
    QStringList titulos;
    for (const ColunaGrade &c : grade.colunas())
        titulos << c.titulo;
    arquivo.linha(titulos);
    for (int r = 0; r < grade.linhas().rowCount(); ++r) {
        proc::proximaLinha(andamento, kExportacao, r, grade.linhas().rowCount());
        QStringList campos;
        for (int c = 0; c < colunas; ++c)
            campos << campoCsv(grade, r, c);
        arquivo.linha(campos);
    }
    if (temSomas(grade)) {
        // One field per column from the start, so the label and the sums can be placed by index
        // and columns without a sum stay empty.
        QStringList ultima(colunas);
        ultima[qsizetype(colunaDoRotulo(grade))] = kTotal;
        for (int c = 0; c < colunas; ++c)
            if (grade.colunas()[size_t(c)].somada)
                ultima[c] = FormatoConsulta::decimal(grade.total(c));
        arquivo.linha(ultima);
    }
    // Only now does the file replace its target; an exception above leaves without reaching this.
    arquivo.conclui();
}

void ExportaGradeXlsx(const ModeloGrade &grade, const QString &folha, const QStringList &cabecalho,
                            const QString &caminho, proc::Andamento *andamento)
{
    FolhaMontada montada;
    montada.nome = folha;
    const int colunas = int(grade.colunas().size());
    for (const ColunaGrade &c : grade.colunas()) {
        ColunaFolha coluna;
        coluna.titulo = c.titulo;
        // Integer columns share the text type here; their cells still carry the number, since
        // celulaXlsx returns the stored value.
        coluna.tipo = DeValor(c.formato)                 ? TipoColuna::Valor
                      : c.formato == FormatoColuna::Data ? TipoColuna::Data
                                                         : TipoColuna::Texto;
        // Date columns are wider because "dd/mm/aaaa hh:mm:ss" takes 19 characters.
        coluna.largura = c.formato == FormatoColuna::Data ? 19.0 : 14.0;
        montada.colunas.push_back(coluna);
    }
    // Room for the rows plus the possible total line, so the vector need not move its rows while
    // growing.
    montada.linhas.reserve(size_t(grade.linhas().rowCount()) + 1);
    for (int r = 0; r < grade.linhas().rowCount(); ++r) {
        proc::proximaLinha(andamento, kExportacao, r, grade.linhas().rowCount());
        LinhaFolha linha;
        for (int c = 0; c < colunas; ++c)
            linha.celulas.push_back(celulaXlsx(grade, r, c));
        montada.linhas.push_back(std::move(linha));
    }
    if (temSomas(grade)) {
        LinhaFolha total{true, std::vector<QVariant>(size_t(colunas))};
        total.celulas[colunaDoRotulo(grade)] = kTotal;
        // Sums go in as Dinheiro values, not as formatted text as in the CSV.
        for (int c = 0; c < colunas; ++c)
            if (grade.colunas()[size_t(c)].somada)
                total.celulas[size_t(c)] = QVariant::fromValue(grade.total(c));
        montada.linhas.push_back(std::move(total));
    }
    // Announced as a step of its own, since the row count has already reached its end and nothing
    // is on disk yet.
    proc::proximoPasso(andamento, QStringLiteral("Gravação da planilha"));
    EscreveXlsx(caminho, cabecalho, {montada});
}
