/*
 * Describes each Quadro's sheets as plain data: columns, group breaks and totals, with no access
 * to the result tables. Small helpers build the columns, one function per Quadro puts them
 * together, and FolhasDoQuadro hands out the finished layouts. The structs are filled by position,
 * so the order of values in each brace list must follow the order of their members. A break's
 * column number is an index into the same sheet's column list; moving a column means changing
 * those numbers too.
 */
#include "FolhasQuadro.h"

namespace {

// The caption is read as UTF-8 because captions carry accents. `campos` are joined with
// `separador` in each row: CODRE and NOMRE with " - " give "code - name" in one cell.
ColunaFolha texto(const char *titulo, QStringList campos, double largura, const char *separador = " ")
{
    return {QString::fromUtf8(titulo), std::move(campos), TipoColuna::Texto, largura, QString::fromUtf8(separador), {}};
}

// Takes exactly one field, the one that detail rows show and sum rows add up. Its type, Valor, is
// what makes a column take part in the sums.
ColunaFolha valor(const char *titulo, const char *campo)
{
    return {QString::fromUtf8(titulo), {QString::fromLatin1(campo)}, TipoColuna::Valor, 18.0, {}, {}};
}

// Percentages are shown but not summed, since adding them over a group would mean nothing; their
// cells stay empty in heading, footer and total rows.
ColunaFolha percentual(const char *campo)
{
    return {QStringLiteral("%"), {QString::fromLatin1(campo)}, TipoColuna::Percentual, 9.0, {}, {}};
}

// Quadros 1 and 2 print the same three amount columns.
void acrescentaValoresReceita(std::vector<ColunaFolha> &colunas)
{
    colunas.push_back(valor("Previsão Inicial do Exercício", "PREV_INICIAL"));
    colunas.push_back(valor("Previsão Atualizada do Exercício", "PREV_ATUAL"));
    colunas.push_back(valor("Arrecadação até o Período", "ACUMULADO"));
}

// Quadros 2 and 3 group their lines by source group (heading with its sums), earmark group and
// earmark code (heading with its sums), the headings in the given columns.
void acrescentaQuebrasRecurso(std::vector<QuebraFolha> &quebras, int colunaFonte, int colunaAplicacao)
{
    // Shows the group's sums in its heading, above the rows they cover, and prints no footer.
    quebras.push_back({QStringLiteral("FONGRUPO"), {QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPODESC")},
                       colunaFonte, true, {}, false, false});
    // Prints neither heading nor footer. It is there for the break alone: the same VINCODIGO under
    // another VINGRUPO starts a new heading with its own sums.
    quebras.push_back({QStringLiteral("VINGRUPO"), {}, 0, false, {}, false, false});
    quebras.push_back({QStringLiteral("VINCODIGO"),
                       {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGONOME")},
                       colunaAplicacao, true, {}, false, false});
}

// The rows already hold headings and subtotals, so there are no breaks and no total; only the bold
// type is worked out, from the blanks in TITULO.
FolhaQuadro quadro1()
{
    FolhaQuadro f{QStringLiteral("cdsQ1"), QStringLiteral("Receitas de Impostos"), {texto("Discriminação", {QStringLiteral("TITULO")}, 60.0)}, {}, true, {}, true};
    acrescentaValoresReceita(f.colunas);
    return f;
}

// Four kinds of break lie inside QUADRO. QUADRO itself has no heading and closes with a subtotal
// row, TITULO has a heading without sums, and the source headings go to columns 0 and 1.
FolhaQuadro quadro2()
{
    FolhaQuadro f{QStringLiteral("cdsQ2"), QStringLiteral("Receitas Vinculadas"), {}, {}, false, QStringLiteral("TOTAL:"), true};
    f.colunas = {texto("Fonte Recurso", {QStringLiteral("FONGRUPO")}, 8.0),
                 texto("Cód. Aplic.", {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")}, 10.0),
                 texto("Classificação Econômica da Receita", {QStringLiteral("CODRE"), QStringLiteral("NOMRE")}, 60.0, " - ")};
    acrescentaValoresReceita(f.colunas);
    f.quebras = {
        {QStringLiteral("QUADRO"), {}, 0, false, QStringLiteral("SUBTOTAL DAS RECEITAS"), true, false},
        {QStringLiteral("TITULO"), {QStringLiteral("TITULO")}, 0, false, {}, false, false},
    };
    acrescentaQuebrasRecurso(f.quebras, 0, 1);
    return f;
}

// Headings step to the right as the groups narrow: QUADRO in column 0, SUBFUNCAO in 1, source
// group in 2 and earmark code in 3. All of them carry the sums of the five amount columns.
FolhaQuadro quadro3()
{
    FolhaQuadro f{QStringLiteral("cdsQ3"), QStringLiteral("Despesas com Saúde"), {}, {}, false, QStringLiteral("TOTAL:"), true};
    f.colunas = {texto("Função", {QStringLiteral("FUNCAO")}, 7.0),
                 texto("Sub Função", {QStringLiteral("SUBFUNCAO")}, 7.0),
                 texto("Fonte Recurso", {QStringLiteral("FONGRUPO")}, 8.0),
                 texto("Aplic. Cód.", {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")}, 10.0),
                 texto("Classificação Econômica", {QStringLiteral("CATEC"), QStringLiteral("NOME")}, 60.0, " - "),
                 valor("Dotação Inicial", "INICIAL"),
                 valor("Dotação Atualizada", "ATUALIZADO"),
                 valor("Despesa Empenhada", "EMPENHADO"),
                 valor("Despesa Liquidada", "LIQUIDADO"),
                 valor("Despesa Paga", "PAGO")};
    // Breaks on QUADRO but prints TITULO, so the heading shows the TITULO of the group's first
    // row.
    f.quebras = {
        {QStringLiteral("QUADRO"), {QStringLiteral("TITULO")}, 0, true, {}, false, false},
        {QStringLiteral("SUBFUNCAO"), {QStringLiteral("SUBFUNCAO"), QStringLiteral("FUNCAONOME")}, 1, true, {}, false, false},
    };
    acrescentaQuebrasRecurso(f.quebras, 2, 3);
    return f;
}

// Returns three sheets, and their order is the contract: GravaPlanilhaQuadro pairs them with the
// result tables by position.
std::vector<FolhaQuadro> quadro5()
{
    FolhaQuadro receitas{QStringLiteral("cdsQ5A"), QStringLiteral("Base de Cálculo"), {}, {}, false, {}, true};
    receitas.colunas = {texto("", {QStringLiteral("TITULO")}, 40.0), valor("Previsão Atualizada", "VALOR1"),
                        valor("Arrecadação até o Período", "VALOR2")};
    // The group's name stands above its rows without sums; the sums come in the "Total" footer
    // below them.
    receitas.quebras = {{QStringLiteral("GRUPO"), {QStringLiteral("GRUPO")}, 0, false, QStringLiteral("Total"), true, false}};

    FolhaQuadro minimo{QStringLiteral("cdsQ5B"), QStringLiteral("Aplicação Mínima"), {}, {}, false, {}, true};
    minimo.colunas = {valor("", "VALOR1"), valor("", "VALOR2")};
    // These captions are data: MontaFolha takes them from the first row of the table, and they
    // stay empty when it has no rows.
    minimo.colunas[0].campoTitulo = QStringLiteral("COLUNA1");
    minimo.colunas[1].campoTitulo = QStringLiteral("COLUNA2");
    minimo.colunas[0].largura = minimo.colunas[1].largura = 36.0;
    // Both columns here are amounts, so heading and footer text sit in an amount column. Sums must
    // stay off, because a sum would overwrite the text in column 0.
    minimo.quebras = {{QStringLiteral("GRUPO"), {QStringLiteral("GRUPO")}, 0, false, QStringLiteral("TOTAL (15%)"), false, false}};

    FolhaQuadro aplicacao{QStringLiteral("cdsQ5C"), QStringLiteral("Apuração da Aplicação"), {}, {}, false, {}, true};
    aplicacao.colunas = {texto("", {QStringLiteral("TITULO")}, 44.0),
                         valor("Dotação Atualizada (para o Exercício)", "DOTACAO"), percentual("DOTACAO_PER"),
                         valor("Despesa Empenhada (até o Período)", "EMPENHADO"), percentual("EMPENHADO_PER"),
                         valor("Despesa Liquidada (até o Período)", "LIQUIDADO"), percentual("LIQUIDADO_PER"),
                         valor("Despesa Paga (até o Período)", "PAGO"), percentual("PAGO_PER")};
    // The last flag of SUBGRUPO drops its heading when the text is blank, so such rows follow
    // directly under the GRUPO heading.
    aplicacao.quebras = {{QStringLiteral("GRUPO"), {QStringLiteral("GRUPO")}, 0, false, {}, false, false},
                         {QStringLiteral("SUBGRUPO"), {QStringLiteral("SUBGRUPO")}, 0, false, {}, false, true}};
    return {receitas, minimo, aplicacao};
}

} // namespace

const std::vector<FolhaQuadro> &FolhasDoQuadro(int quadro)
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned reference. `nenhuma` exists so that an unknown number also has something to refer
    // to.
    static const std::vector<FolhaQuadro> q1{quadro1()}, q2{quadro2()}, q3{quadro3()}, q5{quadro5()}, nenhuma;
    switch (quadro) {
    case 1:
        return q1;
    case 2:
        return q2;
    case 3:
        return q3;
    case 5:
        return q5;
    }
    return nenhuma;
}

// Looks at the first ten characters only. Seven leading blanks leave three characters of text, so
// the row is bold; eleven leave none, so it is not. An empty title is not bold either.
bool LinhaQuadro1EmNegrito(const QString &titulo)
{
    return !titulo.left(10).trimmed().isEmpty();
}
