/*
 * Calculates the health minimum index up to a date and writes it as one table. The date and the
 * format come from the arguments, while the percentage and the fiscal year come from the
 * configuration. A configuration warning goes to the error stream and the calculation goes on; a
 * date outside the fiscal year stops it before the database module is created.
 */
#include "ComandoIndice.h"

#include "ConfiguracaoBaseDados.h"
#include "EntregaResultado.h"
#include "EscritaTabelas.h"
#include "EtapasExecucao.h"
#include "IndiceSaude.h"
#include "MinimoSaude.h"
#include "Tdm.h"
#include "TrabalhoComando.h"

#include <QDate>
#include <optional>

namespace {

struct OpcoesIndice
{
    QDate ate; // the fiscal year's 31 December when absent
    QString formato = QStringLiteral("csv");
    QString config;
};

std::optional<OpcoesIndice> interpreta(const QStringList &argumentos, QString &erro)
{
    const auto lidos = LeArgumentos(descricaoIndice(), argumentos, erro);
    if (!lidos)
        return std::nullopt;
    // Without --ate the date is left invalid, which is how the work later knows to use the year's
    // end. The default cannot be set here because the fiscal year has not been read yet.
    return OpcoesIndice{lidos->data(QStringLiteral("--ate")), lidos->texto(QStringLiteral("--formato"), QStringLiteral("csv")),
                        lidos->texto(QStringLiteral("--config"))};
}

} // namespace

const DescricaoForma &descricaoIndice()
{
    namespace c = OpcoesComuns;
    // Typing --ate as a date lets interpreta fetch it as a QDate, with no conversion of its own.
    static const DescricaoForma forma{
        QStringLiteral("indice"),
        {},
        {{QStringLiteral("--ate"), QStringLiteral("DD/MM/AAAA"),
          QStringLiteral("o último fim de trimestre considerado (31/12 do exercício)"), Opcao::Tipo::Data},
         c::formato(), c::config()}};
    return forma;
}

int executaComandoIndice(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    QString erroUso;
    const auto opcoes = interpreta(argumentos, erroUso);
    if (!opcoes) {
        erros << erroUso << '\n' << descricaoIndice().uso() << '\n';
        return SaidaUsoInvalido;
    }
    return ExecutaTrabalho(opcoes->config, erros, [&]() -> int {
        // The percentage is used even when a warning comes with it, so the warning does not change
        // the exit code.
        const MinimoSaude minimo = MinimoSaude::configurado();
        if (!minimo.aviso.isEmpty())
            erros << minimo.aviso << '\n';
        // Without --ate, the whole fiscal year of the configured database.
        const int exercicio = ExercicioConfigurado();
        // With fiscal year 2024 and no --ate this gives 31/12/2024; a given date is used as it
        // stands. Both pass through the same check below.
        const QDate ate = opcoes->ate.isValid() ? opcoes->ate : QDate(exercicio, 12, 31);
        if (const QString fora = RecusaForaDoExercicio(ate, exercicio); !fora.isEmpty()) {
            erros << fora << '\n';
            return SaidaPeriodoRecusado;
        }
        Tdm base;
        mem::MemTable indice;
        // Fills the wait screen parameter of the calculation, since the command has no window to
        // show.
        SemTelaEspera semEspera;
        CalculaIndiceSaude(base, ate, minimo.percentual, indice, semEspera);
        return EntregaResultado(saida, erros, tabelasNoFormato(opcoes->formato, {{QStringLiteral("indice"), &indice}}));
    });
}
