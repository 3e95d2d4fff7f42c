#include "OpcoesQuadros.h"

#include "ArquivoComum.h"
#include "InstrucoesConfiguradas.h"
#include "ValoresOpcao.h"

QString OpcoesQuadros::uso()
{
    return QStringLiteral("Uso: quadros <1|2|3|5> --fim DD/MM/AAAA [--inicio DD/MM/AAAA] [--escala 1|1000]\n"
                          "               [--formato csv|json] [--pdf ARQUIVO] [--xlsx ARQUIVO] [--config PASTA]\n"
                          "               [--instrucoes unificadas|especificadas]");
}

std::optional<OpcoesQuadros> OpcoesQuadros::interpreta(const QStringList &argumentos, QString &erro)
{
    OpcoesQuadros o;
    bool temFim = false;
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString &arg = argumentos[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            if (o.quadro != 0) {
                erro = QStringLiteral("Argumento inesperado: %1").arg(arg);
                return std::nullopt;
            }
            static const QStringList validos = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                QStringLiteral("5")};
            if (!validos.contains(arg)) {
                erro = QStringLiteral("Quadro inválido: %1 (use 1, 2, 3 ou 5).").arg(arg);
                return std::nullopt;
            }
            o.quadro = arg.toInt();
            continue;
        }
        if (i + 1 >= argumentos.size()) {
            erro = QStringLiteral("Falta o valor de %1.").arg(arg);
            return std::nullopt;
        }
        const QString valor = argumentos[++i];
        if (arg == QLatin1String("--fim") || arg == QLatin1String("--inicio")) {
            const auto d = DataDaOpcao(arg, valor, erro);
            if (!d)
                return std::nullopt;
            (arg == QLatin1String("--fim") ? o.fim : o.inicio) = *d;
            temFim = temFim || arg == QLatin1String("--fim");
        } else if (arg == QLatin1String("--escala")) {
            if (valor != QLatin1String("1") && valor != QLatin1String("1000")) {
                erro = QStringLiteral("Escala inválida: %1 (use 1 ou 1000).").arg(valor);
                return std::nullopt;
            }
            o.escala = valor.toInt();
        } else if (arg == QLatin1String("--pdf") || arg == QLatin1String("--xlsx")) {
            if (const auto recusa = proc::destinoRecusado(valor)) {
                erro = *recusa;
                return std::nullopt;
            }
            (arg == QLatin1String("--pdf") ? o.pdf : o.xlsx) = valor;
        } else if (arg == QLatin1String("--instrucoes")) {
            o.instrucoes = InterpretaInstrucoes(valor);
            if (!o.instrucoes) {
                erro = QStringLiteral("Instruções inválidas: %1 (use unificadas ou especificadas).").arg(valor);
                return std::nullopt;
            }
        } else if (!OpcaoComum(arg, valor, o.formato, o.config, erro)) {
            return std::nullopt;
        }
    }
    if (o.quadro == 0) {
        erro = QStringLiteral("Informe o quadro (1, 2, 3 ou 5).");
        return std::nullopt;
    }
    if (!temFim) {
        erro = QStringLiteral("Informe a data final com --fim DD/MM/AAAA.");
        return std::nullopt;
    }
    if (!o.inicio.isValid())
        o.inicio = QDate(o.fim.year(), 1, 1);
    if (o.inicio > o.fim) {
        erro = QStringLiteral("A data inicial é posterior à data final.");
        return std::nullopt;
    }
    return o;
}
