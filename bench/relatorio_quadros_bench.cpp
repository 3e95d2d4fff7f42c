// The real report of Quadro 2 (Anexo II) or Quadro 3 (Anexo III): shared page frame with the logo,
// groups with sums printed ahead, total; Quadro 3 also its alternate shading and a page per section.
// Over a 20,000-row table shaped as cdsQ2 or cdsQ3, laid out and written as PDF; prints the time
// of each step and the peak memory. Target: under 3 s and 300 MB in all.
//
// usage: relatorio_quadros_bench [2|3] [LINHAS] [ARQUIVO_PDF]

#include "DiferencasQuadro.h"
#include "FonteCliente.h"
#include "FonteTabela.h"
#include "MemTable.h"
#include "PdfWriter.h"
#include "RelatorioQuadro.h"
#include "ReportRenderer.h"
#include "TEnsinoQ2.h"
#include "TEnsinoQ3.h"
#include "Tdm.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// cdsQ2 as its generator defines it, filled by sections of 10 source groups, 20 earmark codes
// each (in 4 earmark groups) and as many revenue codes as the row count asks; index order.
mem::MemTable receitasVinculadas(int linhas)
{
    mem::MemTable t;
    TEnsinoQ2::DefineColunas(t);
    const int porCodigo = std::max(1, linhas / 400);
    for (int i = 0; i < linhas; ++i) {
        const int codigo = i / porCodigo; // 2 sections x 10 sources x 20 earmark codes
        const int secao = codigo / 200;
        const int fonte = codigo / 20 % 10;
        const double base = (i % 997) * 12.37 + 0.05 * (i % 7);
        const QVariantList valores = {
            1,
            secao + 1,
            secao == 0 ? QStringLiteral("RECEITAS VINCULADAS") : QStringLiteral("APLICAÇÕES FINANCEIRAS"),
            QStringLiteral("%1").arg(fonte + 1, 2, 10, QChar(u'0')),
            QStringLiteral("TRANSFERÊNCIAS E CONVÊNIOS VINCULADOS %1").arg(fonte + 1),
            QStringLiteral("3%1").arg(codigo % 20 / 5, 2, 10, QChar(u'0')),
            QStringLiteral("%1").arg(codigo % 5, 3, 10, QChar(u'0')),
            QStringLiteral("Saúde – Aplicação %1").arg(codigo % 20 + 1),
            QStringLiteral("1728%1").arg(i % porCodigo, 4, 10, QChar(u'0')),
            QStringLiteral("Transferência de recursos do SUS número %1").arg(i + 1),
            base,
            base * 1.1,
            i % 13 == 0 ? -base / 3 : base * 0.8,
        };
        const int r = t.append();
        for (int c = 0; c < valores.size(); ++c)
            t.setValue(r, c, valores[c]);
    }
    t.setIndex("QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE");
    return t;
}

// cdsQ3 as its generator defines it: 2 sections x 5 subfunctions x 4 source groups x 10 earmark
// codes, each with as many expense lines as the row count asks; index order.
mem::MemTable despesasSaude(int linhas)
{
    mem::MemTable t;
    TEnsinoQ3::DefineColunas(t);
    const int porCodigo = std::max(1, linhas / 400);
    for (int i = 0; i < linhas; ++i) {
        const int codigo = i / porCodigo;
        const int secao = codigo / 200 % 2;
        const int subfuncao = secao == 0 ? 301 + codigo / 40 % 5 : 121 + codigo / 40 % 5;
        const int fonte = codigo / 10 % 4;
        const double base = (i % 997) * 12.37 + 0.05 * (i % 7);
        const QVariantList valores = {
            secao + 1,
            secao == 0 ? 1 : 3,
            QStringLiteral("10"),
            QString::number(subfuncao),
            QStringLiteral("SUBFUNÇÃO %1 DA SAÚDE").arg(subfuncao),
            secao == 0 ? QStringLiteral("FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES TÍPICAS DA SAÚDE")
                       : QStringLiteral("FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES ATÍPICAS DA SAÚDE"),
            QStringLiteral("%1").arg(fonte + 1, 2, 10, QChar(u'0')),
            QStringLiteral("FONTE DE RECURSOS %1").arg(fonte + 1),
            QStringLiteral("3%1").arg(codigo % 10 / 5, 2, 10, QChar(u'0')),
            QStringLiteral("%1").arg(codigo % 5, 3, 10, QChar(u'0')),
            QStringLiteral("Saúde – Aplicação %1").arg(codigo % 10 + 1),
            QStringLiteral("3.3.90.%1.%2").arg(i % porCodigo / 100 + 10, 2).arg(i % 100, 2, 10, QChar(u'0')),
            QStringLiteral("90"),
            QStringLiteral("Despesa de custeio número %1").arg(i + 1),
            base,
            base * 1.1,
            base * 0.9,
            base * 0.7,
            i % 13 == 0 ? -base / 3 : base * 0.5,
        };
        const int r = t.append();
        for (int c = 0; c < valores.size(); ++c)
            t.setValue(r, c, valores[c]);
    }
    t.setIndex(TEnsinoQ3::ChaveLinha);
    return t;
}

QByteArray logoPng()
{
    QImage imagem(240, 230, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setBrush(QColor(0, 90, 160));
    pintor.drawEllipse(imagem.rect().adjusted(10, 10, -10, -10));
    pintor.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return png;
}

long picoMegabytes()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024; // kilobytes on Linux
}

// Processor time of the whole run, user and system: on a busy shared machine the wall clock
// also counts the time spent waiting for a processor.
long long cpuMs()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const auto msDe = [](const timeval &t) { return static_cast<long long>(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return msDe(uso.ru_utime) + msDe(uso.ru_stime);
}

long long ms(qint64 v)
{
    return static_cast<long long>(v);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int quadro = argc > 1 ? std::atoi(argv[1]) : 3;
    if (quadro != 2 && quadro != 3) {
        std::fprintf(stderr, "uso: relatorio_quadros_bench [2|3] [LINHAS] [ARQUIVO_PDF]\n");
        return 2;
    }
    const int linhas = argc > 2 ? std::atoi(argv[2]) : 20000;
    QTemporaryDir pasta;
    const QString arquivo =
        argc > 3 ? QString::fromLocal8Bit(argv[3]) : pasta.filePath(QStringLiteral("Quadro%1.pdf").arg(quadro));

    QElapsedTimer total;
    total.start();
    const mem::MemTable tabela = quadro == 2 ? receitasVinculadas(linhas) : despesasSaude(linhas);
    const FonteTabela dados(tabela);
    const rpt::ListDataSource cliente =
        FonteCliente({"PREFEITURA MUNICIPAL DE SÃO JOÃO DO EXEMPLO", "Praça da Matriz, 100 - Centro",
                      "12.345.678/0001-90", "2020"},
                     logoPng());
    const qint64 dadosMs = total.elapsed();

    QElapsedTimer etapa;
    etapa.start();
    rpt::Report relatorio = MontaRelatorioQuadro(*DiferencasDoQuadro(quadro), {&dados}, cliente);
    relatorio.pageHeader.element("ppPeriodo").setText("Período: 01/01/2020  até  31/12/2020");
    relatorio.pageHeader.element("ppUnidade").setText("R$ 1");
    const rpt::Document documento = rpt::render(relatorio);
    const qint64 layoutMs = etapa.restart();
    rpt::writePdf(documento, arquivo);
    const qint64 pdfMs = etapa.elapsed();
    const qint64 totalMs = total.elapsed();

    std::printf("report               Quadro %d\n", quadro);
    std::printf("rows                 %d\n", linhas);
    std::printf("pages                %zu\n", documento.pages.size());
    std::printf("cdsQ%d build          %lld ms\n", quadro, ms(dadosMs));
    std::printf("layout               %lld ms\n", ms(layoutMs));
    std::printf("pdf write            %lld ms\n", ms(pdfMs));
    std::printf("total                %lld ms (target < 3000)\n", ms(totalMs));
    std::printf("cpu (user+system)    %lld ms, start-up included\n", cpuMs());
    std::printf("pdf size             %lld KB\n", static_cast<long long>(QFileInfo(arquivo).size() / 1024));
    std::printf("peak memory (maxrss) %ld MB (target < 300)\n", picoMegabytes());
    return 0;
}
