/*
 * Picks the command form named by the first argument and hands it the remaining arguments. One
 * table, kFormas, drives both the choice and the help text. Version and help requests are answered
 * first and return success without running a form.
 */
#include "ComandoPrincipal.h"

#include "ComandoConsulta.h"
#include "ComandoCriticas.h"
#include "ComandoIndice.h"
#include "ComandoQuadros.h"
#include "ComandoRastreio.h"
#include "OpcoesConsulta.h"
#include "OpcoesQuadros.h"
#include "OpcoesRastreio.h"
#include "VersaoPrograma.h"

namespace {

struct Forma
{
    const char *nome; // the first argument that names it; null for the Quadro form
    int (*executa)(const QStringList &, QTextStream &, QTextStream &);
    // A function instead of the description itself, so kFormas holds plain addresses and does not
    // depend on the descriptions being built before it.
    const DescricaoForma &(*descricao)();
    const char *resumo;
};

// The unnamed form must stay first, because executaComando falls back to index 0. A new row is
// enough for a form to be dispatched and to appear in the help.
const Forma kFormas[] = {
    {nullptr, executaComandoQuadros, OpcoesQuadros::descricao, "Calcula um Quadro e escreve suas tabelas (ou o PDF, a planilha)."},
    {"consulta", executaComandoConsulta, OpcoesConsulta::descricao, "Consulta os lançamentos do diário por conta e classificação."},
    {"indice", executaComandoIndice, descricaoIndice, "Aplicação mínima em saúde em cada fim de trimestre."},
    {"rastreio", executaComandoRastreio, OpcoesRastreio::descricao, "Os lançamentos que compõem um valor de um Quadro."},
    {"criticas", executaComandoCriticas, descricaoCriticas, "As críticas do diário, ou com --lista os lançamentos de uma."},
};

bool pedeAjuda(const QStringList &argumentos)
{
    // Matches at any position, so help can be asked for after other options.
    return argumentos.contains(QLatin1String("--help")) || argumentos.contains(QLatin1String("-h"));
}

// The usage of `forma` with its options described; the Quadro form's (no name) is the whole
// command's, each form's usage and what it does.
QString ajuda(const Forma &forma)
{
    const bool todas = !forma.nome;
    QString texto;
    if (todas)
        texto += QStringLiteral("quadros: os Quadros da aplicação em saúde, sem janela.\n\n");
    for (const Forma &f : kFormas) {
        // Rows are compared by address, so the argument must be a row of kFormas and not a copy.
        if (!todas && &f != &forma)
            continue;
        texto += f.descricao().uso() + u'\n';
        // The summaries are char literals with accented letters, so they are decoded as UTF-8.
        texto += QStringLiteral("    ") + QString::fromUtf8(f.resumo) + QStringLiteral("\n\n");
        // Options are described for a single named form; the full listing keeps to usage and
        // summary.
        if (!todas)
            texto += f.descricao().opcoesDescritas() + u'\n';
    }
    if (todas)
        texto += QStringLiteral("Uso: quadros --help | -h | --version\n"
                                "    Esta ajuda; a versão do programa.\n\n");
    texto += QStringLiteral("Códigos de saída: 0 sucesso; 2 uso inválido; 3 período recusado; 4 outra falha "
                            "(base de dados,\nconfiguração, saída não gravada); 130 interrompido (SIGINT, SIGTERM "
                            "ou SIGHUP).\n");
    return texto;
}

} // namespace

int executaComando(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    // The whole list must equal this one argument. With anything beside it, the arguments go on to
    // form selection.
    if (argumentos == QStringList{QStringLiteral("--version")}) {
        saida << QStringLiteral("quadros ") << VersaoExe() << '\n';
        return SaidaOk;
    }
    const Forma *forma = &kFormas[0];
    // The Quadro form receives everything, while a named form loses its name: "indice --ate
    // 31/03/2024" passes on "--ate" and "31/03/2024".
    QStringList daForma = argumentos;
    for (const Forma &f : kFormas)
        if (f.nome && !argumentos.isEmpty() && argumentos.first() == QLatin1String(f.nome)) {
            forma = &f;
            daForma = argumentos.mid(1);
        }
    // Tested before the form parses anything, so help is given even when the other arguments are
    // wrong.
    if (pedeAjuda(daForma)) {
        saida << ajuda(*forma);
        return SaidaOk;
    }
    return forma->executa(daForma, saida, erros);
}
