/*
 * Runs the journal checks up to a closing date, or lists the entries behind one check. interpreta
 * validates the arguments, including the check's name, before any work starts. The work then
 * compares the date with the configured fiscal year, opens the database and fills one table, whose
 * name tells the reader which of the two results it holds.
 */
#include "ComandoCriticas.h"

#include "ComandoQuadros.h"
#include "ConfiguracaoBaseDados.h"
#include "CriticasDiario.h"
#include "EntregaResultado.h"
#include "EscritaTabelas.h"
#include "EtapasExecucao.h"
#include "Tdm.h"
#include "TrabalhoComando.h"

#include <optional>

namespace {

struct OpcoesCriticas
{
    QDate fim;
    QString lista;
    QString formato = QStringLiteral("csv");
    QString config;
};

std::optional<OpcoesCriticas> interpreta(const QStringList &argumentos, QString &erro)
{
    const auto lidos = LeArgumentos(descricaoCriticas(), argumentos, erro);
    if (!lidos)
        return std::nullopt;
    OpcoesCriticas o;
    o.fim = lidos->data(QStringLiteral("--fim"));
    o.lista = lidos->texto(QStringLiteral("--lista"));
    // Tests whether the option was given, not whether its text is empty, so an empty name is also
    // looked up. The message lists the known names.
    if (lidos->tem(QStringLiteral("--lista")) && !CriticasDiario::Existe(o.lista)) {
        erro = QStringLiteral("Crítica desconhecida: %1. As críticas são: %2.")
                   .arg(o.lista, CriticasDiario::Nomes().join(QStringLiteral(", ")));
        return std::nullopt;
    }
    // The member's initial value serves as the default, so a call without --formato keeps "csv".
    o.formato = lidos->texto(QStringLiteral("--formato"), o.formato);
    o.config = lidos->texto(QStringLiteral("--config"));
    return o;
}

} // namespace

const DescricaoForma &descricaoCriticas()
{
    namespace c = OpcoesComuns;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Parsing and the usage text read this same description, which keeps them in agreement.
    static const DescricaoForma forma{
        QStringLiteral("criticas"),
        {},
        {c::fim(),
         {QStringLiteral("--lista"), QStringLiteral("NOME"), QStringLiteral("a crítica cujos lançamentos listar")},
         c::formato(), c::config()}};
    return forma;
}

int executaComandoCriticas(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    QString erroUso;
    const auto opcoes = interpreta(argumentos, erroUso);
    if (!opcoes) {
        erros << erroUso << '\n' << descricaoCriticas().uso() << '\n';
        return SaidaUsoInvalido;
    }
    return ExecutaTrabalho(opcoes->config, erros, [&]() -> int {
        // The fiscal year is read inside the work, whose runner is given the --config folder.
        const CriticasDiario::Parametros parametros{opcoes->fim, ExercicioConfigurado()};
        // A non-empty text is the refusal. It is tested before Tdm is created, so a date outside
        // the year ends without opening the database module.
        if (const QString fora = RecusaForaDoExercicio(opcoes->fim, parametros.ano); !fora.isEmpty()) {
            erros << fora << '\n';
            return SaidaPeriodoRecusado;
        }
        Tdm base;
        mem::MemTable tabela;
        QString nome = QStringLiteral("criticas");
        // No name means the summary of the checks. Both branches fill the same table, and just its
        // output name differs.
        if (opcoes->lista.isEmpty()) {
            CriticasDiario::Calcula(base.Conexao(), parametros, tabela);
        } else {
            nome = QStringLiteral("lancamentos");
            CriticasDiario::Lista(base.Conexao(), opcoes->lista, parametros, tabela);
        }
        return EntregaResultado(saida, erros, tabelasNoFormato(opcoes->formato, {{nome, &tabela}}));
    });
}
