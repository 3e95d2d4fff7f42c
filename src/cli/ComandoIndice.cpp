#include "ComandoIndice.h"

#include "ConfiguracaoBaseDados.h"
#include "EntregaResultado.h"
#include "EscritaTabelas.h"
#include "EtapasExecucao.h"
#include "IndiceSaude.h"
#include "MinimoSaude.h"
#include "Tdm.h"
#include "TrabalhoComando.h"
#include "ValoresOpcao.h"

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
    OpcoesIndice o;
    const bool lidas = PercorreOpcoes(argumentos, erro, [&](const QString &arg, const QString &valor) {
        if (arg != QLatin1String("--ate"))
            return OpcaoComum(arg, valor, o.formato, o.config, erro);
        const auto d = DataDaOpcao(arg, valor, erro);
        if (d)
            o.ate = *d;
        return d.has_value();
    });
    if (!lidas)
        return std::nullopt;
    return o;
}

} // namespace

QString usoIndice()
{
    return QStringLiteral("Uso: quadros indice [--ate DD/MM/AAAA] [--formato csv|json] [--config PASTA]");
}

int executaComandoIndice(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    QString erroUso;
    const auto opcoes = interpreta(argumentos, erroUso);
    if (!opcoes) {
        erros << erroUso << '\n' << usoIndice() << '\n';
        return SaidaUsoInvalido;
    }
    return ExecutaTrabalho(opcoes->config, erros, [&]() -> int {
        const MinimoSaude minimo = MinimoSaude::configurado();
        if (!minimo.aviso.isEmpty())
            erros << minimo.aviso << '\n';
        // Without --ate, the whole fiscal year of the configured database.
        const int exercicio = ExercicioConfigurado();
        const QDate ate = opcoes->ate.isValid() ? opcoes->ate : QDate(exercicio, 12, 31);
        if (const QString fora = RecusaForaDoExercicio(ate, exercicio); !fora.isEmpty()) {
            erros << fora << '\n';
            return SaidaPeriodoRecusado;
        }
        Tdm base;
        mem::MemTable indice;
        SemTelaEspera semEspera;
        CalculaIndiceSaude(base, ate, minimo.percentual, indice, semEspera);
        return EntregaResultado(saida, erros, tabelasNoFormato(opcoes->formato, {{QStringLiteral("indice"), &indice}}));
    });
}
