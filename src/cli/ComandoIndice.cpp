#include "ComandoIndice.h"

#include "ConfiguracaoBaseDados.h"
#include "EntregaResultado.h"
#include "ErroConfiguracao.h"
#include "EscritaTabelas.h"
#include "IndiceSaude.h"
#include "MinimoSaude.h"
#include "ProgramFolder.h"
#include "Tdm.h"
#include "TextoFalhaComando.h"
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

const QString kUso = QStringLiteral("Uso: quadros indice [--ate DD/MM/AAAA] [--formato csv|json] [--config PASTA]");

std::optional<OpcoesIndice> interpreta(const QStringList &argumentos, QString &erro)
{
    OpcoesIndice o;
    for (int i = 0; i < argumentos.size(); i += 2) {
        const QString &arg = argumentos[i];
        if (i + 1 >= argumentos.size()) {
            erro = arg.startsWith(QLatin1String("--")) ? QStringLiteral("Falta o valor de %1.").arg(arg)
                                                       : QStringLiteral("Argumento inesperado: %1").arg(arg);
            return std::nullopt;
        }
        const QString &valor = argumentos[i + 1];
        if (arg == QLatin1String("--ate")) {
            const auto d = DataDaOpcao(arg, valor, erro);
            if (!d)
                return std::nullopt;
            o.ate = *d;
        } else if (!OpcaoComum(arg, valor, o.formato, o.config, erro)) {
            return std::nullopt;
        }
    }
    return o;
}

// Without --ate, the whole fiscal year of the configured database.
QDate fimDoExercicio()
{
    bool ok = false;
    const QString texto = AnoConfigurado();
    const int ano = texto.trimmed().toInt(&ok);
    if (!ok || ano < 1900)
        throw ErroConfiguracao(
            QStringLiteral("Exercício inválido em TELV.INI: \"%1\". Informe --ate DD/MM/AAAA.").arg(texto));
    return QDate(ano, 12, 31);
}

} // namespace

int executaComandoIndice(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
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
        const MinimoSaude minimo = MinimoSaude::configurado();
        if (!minimo.aviso.isEmpty())
            erros << minimo.aviso << '\n';
        Tdm base;
        mem::MemTable indice;
        SemTelaEspera semEspera;
        CalculaIndiceSaude(base, opcoes->ate.isValid() ? opcoes->ate : fimDoExercicio(), minimo.percentual, indice,
                           semEspera);
        const std::vector<TabelaNomeada> tabelas = {{QStringLiteral("indice"), &indice}};
        return EntregaResultado(saida, erros,
                                opcoes->formato == QLatin1String("json") ? tabelasEmJson(tabelas)
                                                                         : tabelasEmCsv(tabelas));
    } catch (const std::exception &e) {
        erros << TextoFalhaComando(e) << '\n';
    }
    return SaidaFalhaBase;
}
