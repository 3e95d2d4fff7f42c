/*
 * Builds small in-memory tables from plain row structs and renders the report of a Quadro over
 * them. The table builders take their columns from the same TEnsino classes the program uses, then
 * append one row per struct, writing by column name in Q1 and by column position elsewhere. The Q1
 * to Q3 tables get an index at the end; the Q5 ones get none. Tables then go to relatorioDe, which
 * wraps them as data sources, adds the example client, sets two header labels and renders.
 */
#include "TabelasExemplo.h"

#include "DiferencasQuadro.h"
#include "FonteCliente.h"
#include "FonteTabela.h"
#include "RelatorioQuadro.h"
#include "ReportRenderer.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ2.h"
#include "TEnsinoQ3.h"
#include "TEnsinoQ5.h"
#include "Tdm.h"

#include <QBuffer>
#include <QImage>
#include <memory>

mem::MemTable tabelaQ1(const std::vector<LinhaQ1> &linhas)
{
    mem::MemTable t;
    TEnsinoQ1::DefineColunas(t);
    for (const LinhaQ1 &l : linhas) {
        const int r = t.append();
        t.setValue(r, "QUADRO", 1);
        t.setValue(r, "SEQ", l.seq);
        // An empty code is stored as null, not as an empty text, so a heading or subtotal row has
        // no RECEITA value at all.
        t.setValue(r, "RECEITA", l.receita.isEmpty() ? QVariant() : QVariant(l.receita));
        t.setValue(r, "TITULO", l.titulo);
        t.setValue(r, "PREV_INICIAL", l.previsaoInicial);
        t.setValue(r, "PREV_ATUAL", l.previsaoAtualizada);
        t.setValue(r, "ACUMULADO", l.acumulado);
    }
    t.setIndex("QUADRO;SEQ;RECEITA");
    return t;
}

mem::MemTable tabelaQ2(const std::vector<LinhaQ2> &linhas)
{
    mem::MemTable t;
    TEnsinoQ2::DefineColunas(t);
    for (const LinhaQ2 &l : linhas) {
        const int r = t.append();
        // Values are written by position: item c goes to column c. The list must therefore follow
        // the column order of DefineColunas exactly; a column added in the middle there would
        // shift the later values here without any error.
        const QVariantList valores = {1, l.seq, l.titulo, l.fongrupo, l.fongrupoDesc, l.vingrupo, l.vincodigo,
                                      l.vincodigoNome, l.codre, l.nomre, l.previsaoInicial, l.previsaoAtualizada,
                                      l.acumulado};
        for (int c = 0; c < valores.size(); ++c)
            t.setValue(r, c, valores[c]);
    }
    t.setIndex("QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE");
    return t;
}

mem::MemTable tabelaQ3(const std::vector<LinhaQ3> &linhas)
{
    mem::MemTable t;
    TEnsinoQ3::DefineColunas(t);
    for (const LinhaQ3 &l : linhas) {
        const bool tipica = l.quadro == 1;
        // The section follows from quadro alone: 1 gives second value 1 and the TÍPICAS title,
        // while 2, or anything else, gives 3 and the ATÍPICAS title.
        const QVariantList valores = {
            l.quadro, tipica ? 1 : 3, "10", l.subfuncao, l.funcaoNome,
            tipica ? "FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES TÍPICAS DA SAÚDE" : "FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES ATÍPICAS DA SAÚDE",
            l.fongrupo, l.fongrupoDesc, l.vingrupo, l.vincodigo, l.vincodigoNome, l.catec, "90", l.nome,
            l.inicial, l.atualizado, l.empenhado, l.liquidado, l.pago};
        const int r = t.append();
        for (int c = 0; c < valores.size(); ++c)
            t.setValue(r, c, valores[c]);
    }
    t.setIndex(TEnsinoQ3::ChaveLinha);
    return t;
}

TabelasQ5 tabelasQ5(const std::vector<ReceitaQ5> &receitas, const QVariant &minimo1, const QVariant &minimo2,
                    const std::vector<AplicacaoQ5> &aplicacao)
{
    TabelasQ5 t;
    TEnsinoQ5::DefineColunasA(t.a);
    for (const ReceitaQ5 &l : receitas) {
        const QVariantList valores = {1, "RECEITAS DE IMPOSTOS", "RECEITAS", l.titulo, l.valor1, l.valor2};
        const int r = t.a.append();
        for (int c = 0; c < valores.size(); ++c)
            t.a.setValue(r, c, valores[c]);
    }
    TEnsinoQ5::DefineColunasB(t.b);
    const QVariantList minimo = {1, "APLICAÇÃO MÍNIMA CONSTITUCIONAL", "Para o Exercício (Prev. Atualizada)",
                                 "Até o Período (Arrecadação)", minimo1, minimo2};
    const int r = t.b.append();
    for (int c = 0; c < minimo.size(); ++c)
        t.b.setValue(r, c, minimo[c]);
    TEnsinoQ5::DefineColunasC(t.c);
    for (const AplicacaoQ5 &l : aplicacao) {
        const QVariantList valores = {5, 1, "APURAÇÃO DA APLICAÇÃO", l.subgrupo, l.titulo, l.dotacao, l.dotacaoPer,
                                      l.empenhado, l.empenhadoPer, l.liquidado, l.liquidadoPer, l.pago, l.pagoPer};
        const int linha = t.c.append();
        for (int c = 0; c < valores.size(); ++c)
            t.c.setValue(linha, c, valores[c]);
    }
    return t;
}

rpt::ListDataSource clienteExemplo()
{
    QImage logo(240, 120, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes straight into png and must be open before save() can encode the picture.
    // No image file on disk is needed.
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return FonteCliente({"Prefeitura Municipal de Teste", "Rua das Flores, 100 - Centro", "12.345.678/0001-90", "2024"},
                        png);
}

rpt::Document relatorioDe(int quadro, const mem::MemTable &tabela, const QString &periodo)
{
    return relatorioDe(quadro, std::vector<const mem::MemTable *>{&tabela}, periodo);
}

rpt::Document relatorioDe(int quadro, const std::vector<const mem::MemTable *> &tabelas, const QString &periodo)
{
    // fontes owns the sources and dados lends their addresses to the report. Holding them by
    // unique_ptr keeps those addresses valid while the vector grows. Both vectors and cliente live
    // until this function returns, so they are still there when render() reads the rows.
    std::vector<std::unique_ptr<FonteTabela>> fontes;
    std::vector<const rpt::DataSource *> dados;
    for (const mem::MemTable *t : tabelas) {
        fontes.push_back(std::make_unique<FonteTabela>(*t));
        dados.push_back(fontes.back().get());
    }
    const rpt::ListDataSource cliente = clienteExemplo();
    rpt::Report relatorio = MontaRelatorioQuadro(*DiferencasDoQuadro(quadro), dados, cliente);
    // Labels are changed on the assembled report before render(), which turns it into the finished
    // document.
    relatorio.pageHeader.element("ppPeriodo").setText(periodo);
    relatorio.pageHeader.element("ppUnidade").setText("R$ 1");
    return rpt::render(relatorio);
}
