#include "TabelasExemplo.h"

#include "DiferencasQuadro.h"
#include "FonteCliente.h"
#include "FonteTabela.h"
#include "RelatorioQuadro.h"
#include "ReportRenderer.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ2.h"
#include "Tdm.h"

#include <QBuffer>
#include <QImage>

mem::MemTable tabelaQ1(const std::vector<LinhaQ1> &linhas)
{
    mem::MemTable t;
    TEnsinoQ1::DefineColunas(t);
    for (const LinhaQ1 &l : linhas) {
        const int r = t.append();
        t.setValue(r, "QUADRO", 1);
        t.setValue(r, "SEQ", l.seq);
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
        const QVariantList valores = {1, l.seq, l.titulo, l.fongrupo, l.fongrupoDesc, l.vingrupo, l.vincodigo,
                                      l.vincodigoNome, l.codre, l.nomre, l.previsaoInicial, l.previsaoAtualizada,
                                      l.acumulado};
        for (int c = 0; c < valores.size(); ++c)
            t.setValue(r, c, valores[c]);
    }
    t.setIndex("QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE");
    return t;
}

rpt::ListDataSource clienteExemplo()
{
    QImage logo(240, 120, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return FonteCliente({"Prefeitura Municipal de Teste", "Rua das Flores, 100 - Centro", "12.345.678/0001-90", "2024"},
                        png);
}

rpt::Document relatorioDe(int quadro, const mem::MemTable &tabela, const QString &periodo)
{
    const FonteTabela fonte(tabela);
    const rpt::ListDataSource cliente = clienteExemplo();
    rpt::Report relatorio = MontaRelatorioQuadro(*DiferencasDoQuadro(quadro), {&fonte}, cliente);
    relatorio.pageHeader.element("ppPeriodo").setText(periodo);
    relatorio.pageHeader.element("ppUnidade").setText("R$ 1");
    return rpt::render(relatorio);
}
