#include "ComandoCriticas.h"

#include "ComandoQuadros.h"
#include "ConfiguracaoBaseDados.h"
#include "CriticasDiario.h"
#include "EntregaResultado.h"
#include "EscritaTabelas.h"
#include "EtapasExecucao.h"
#include "Tdm.h"
#include "TrabalhoComando.h"
#include "ValoresOpcao.h"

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
    OpcoesCriticas o;
    const bool lidas = PercorreOpcoes(argumentos, erro, [&](const QString &arg, const QString &valor) {
        if (arg == QLatin1String("--fim")) {
            const auto d = DataDaOpcao(arg, valor, erro);
            if (d)
                o.fim = *d;
            return d.has_value();
        }
        if (arg == QLatin1String("--lista")) {
            if (!CriticasDiario::Existe(valor)) {
                erro = QStringLiteral("Crítica desconhecida: %1. As críticas são: %2.")
                           .arg(valor, CriticasDiario::Nomes().join(QStringLiteral(", ")));
                return false;
            }
            o.lista = valor;
            return true;
        }
        return OpcaoComum(arg, valor, o.formato, o.config, erro);
    });
    if (!lidas)
        return std::nullopt;
    if (!o.fim.isValid()) {
        erro = QStringLiteral("Informe a data final: --fim DD/MM/AAAA.");
        return std::nullopt;
    }
    return o;
}

} // namespace

QString usoCriticas()
{
    return QStringLiteral(
    "Uso: quadros criticas --fim DD/MM/AAAA [--lista NOME] [--formato csv|json] [--config PASTA]");
}

int executaComandoCriticas(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    QString erroUso;
    const auto opcoes = interpreta(argumentos, erroUso);
    if (!opcoes) {
        erros << erroUso << '\n' << usoCriticas() << '\n';
        return SaidaUsoInvalido;
    }
    return ExecutaTrabalho(opcoes->config, erros, [&]() -> int {
        const CriticasDiario::Parametros parametros{opcoes->fim, ExercicioConfigurado()};
        if (const QString fora = RecusaForaDoExercicio(opcoes->fim, parametros.ano); !fora.isEmpty()) {
            erros << fora << '\n';
            return SaidaPeriodoRecusado;
        }
        Tdm base;
        mem::MemTable tabela;
        QString nome = QStringLiteral("criticas");
        if (opcoes->lista.isEmpty()) {
            CriticasDiario::Calcula(base.Conexao(), parametros, tabela);
        } else {
            nome = QStringLiteral("lancamentos");
            CriticasDiario::Lista(base.Conexao(), opcoes->lista, parametros, tabela);
        }
        return EntregaResultado(saida, erros, tabelasNoFormato(opcoes->formato, {{nome, &tabela}}));
    });
}
