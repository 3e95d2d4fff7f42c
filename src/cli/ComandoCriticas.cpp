#include "ComandoCriticas.h"

#include "ComandoQuadros.h"
#include "ConfiguracaoBaseDados.h"
#include "CriticasDiario.h"
#include "EntregaResultado.h"
#include "EscritaTabelas.h"
#include "ProgramFolder.h"
#include "Tdm.h"
#include "TextoFalhaComando.h"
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

const QString kUso = QStringLiteral(
    "Uso: quadros criticas --fim DD/MM/AAAA [--lista NOME] [--formato csv|json] [--config PASTA]");

std::optional<OpcoesCriticas> interpreta(const QStringList &argumentos, QString &erro)
{
    OpcoesCriticas o;
    for (int i = 0; i < argumentos.size(); i += 2) {
        const QString &arg = argumentos[i];
        if (i + 1 >= argumentos.size()) {
            erro = arg.startsWith(QLatin1String("--")) ? QStringLiteral("Falta o valor de %1.").arg(arg)
                                                       : QStringLiteral("Argumento inesperado: %1").arg(arg);
            return std::nullopt;
        }
        const QString &valor = argumentos[i + 1];
        if (arg == QLatin1String("--fim")) {
            const auto d = DataDaOpcao(arg, valor, erro);
            if (!d)
                return std::nullopt;
            o.fim = *d;
        } else if (arg == QLatin1String("--lista")) {
            if (!CriticasDiario::Existe(valor)) {
                erro = QStringLiteral("Crítica desconhecida: %1. As críticas são: %2.")
                           .arg(valor, CriticasDiario::Nomes().join(QStringLiteral(", ")));
                return std::nullopt;
            }
            o.lista = valor;
        } else if (!OpcaoComum(arg, valor, o.formato, o.config, erro)) {
            return std::nullopt;
        }
    }
    if (!o.fim.isValid()) {
        erro = QStringLiteral("Informe a data final: --fim DD/MM/AAAA.");
        return std::nullopt;
    }
    return o;
}

} // namespace

int executaComandoCriticas(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    QString erroUso;
    const auto opcoes = interpreta(argumentos, erroUso);
    if (!opcoes) {
        erros << erroUso << '\n' << kUso << '\n';
        return SaidaUsoInvalido;
    }
    if (!opcoes->config.isEmpty())
        SetProgramFolder(opcoes->config);
    try {
        const CriticasDiario::Parametros parametros{opcoes->fim, ExercicioConfigurado()};
        Tdm base;
        mem::MemTable tabela;
        QString nome = QStringLiteral("criticas");
        if (opcoes->lista.isEmpty()) {
            CriticasDiario::Calcula(base.Conexao(), parametros, tabela);
        } else {
            nome = QStringLiteral("lancamentos");
            CriticasDiario::Lista(base.Conexao(), opcoes->lista, parametros, tabela);
        }
        const std::vector<TabelaNomeada> tabelas = {{nome, &tabela}};
        return EntregaResultado(saida, erros,
                                opcoes->formato == QLatin1String("json") ? tabelasEmJson(tabelas)
                                                                         : tabelasEmCsv(tabelas));
    } catch (const std::exception &e) {
        erros << TextoFalhaComando(e) << '\n';
    }
    return SaidaFalhaBase;
}
