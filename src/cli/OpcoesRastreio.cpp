#include "OpcoesRastreio.h"

#include "ErroRastreio.h"

QString OpcoesRastreio::uso()
{
    return QStringLiteral("Uso: quadros rastreio <1|2|3|5> --fim DD/MM/AAAA [--inicio DD/MM/AAAA] [--escala 1|1000]\n"
                          "               --tabela NOME --linha N --coluna NOME [--formato csv|json] [--config PASTA]\n"
                          "               [--instrucoes unificadas|especificadas]");
}

std::optional<OpcoesRastreio> OpcoesRastreio::interpreta(const QStringList &argumentos, QString &erro)
{
    OpcoesRastreio o;
    QString linha;
    QStringList restantes; // the options of a Quadro's run
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString &arg = argumentos[i];
        QString *destino = arg == QLatin1String("--tabela")   ? &o.celula.tabela
                           : arg == QLatin1String("--linha")  ? &linha
                           : arg == QLatin1String("--coluna") ? &o.celula.coluna
                                                              : nullptr;
        if (!destino) {
            if (arg == QLatin1String("--pdf") || arg == QLatin1String("--xlsx")) {
                erro = QStringLiteral("Opção desconhecida: %1").arg(arg);
                return std::nullopt;
            }
            restantes << arg;
            continue;
        }
        if (i + 1 >= argumentos.size()) {
            erro = QStringLiteral("Falta o valor de %1.").arg(arg);
            return std::nullopt;
        }
        *destino = argumentos[++i];
    }
    const auto quadro = OpcoesQuadros::interpreta(restantes, erro);
    if (!quadro)
        return std::nullopt;
    o.quadro = *quadro;
    for (const auto &[opcao, valor] : {std::pair(QStringLiteral("--tabela"), o.celula.tabela),
                                       std::pair(QStringLiteral("--linha"), linha),
                                       std::pair(QStringLiteral("--coluna"), o.celula.coluna)}) {
        if (valor.isEmpty()) {
            erro = QStringLiteral("Informe %1.").arg(opcao);
            return std::nullopt;
        }
    }
    bool numero = false;
    const int n = linha.toInt(&numero);
    if (!numero || n < 1) {
        erro = QStringLiteral("Linha inválida: %1 (use um número a partir de 1).").arg(linha);
        return std::nullopt;
    }
    o.celula.linha = n - 1;
    try {
        VerificaColuna(o.quadro.quadro, o.celula.tabela, o.celula.coluna);
    } catch (const ErroRastreio &e) {
        erro = e.mensagem();
        return std::nullopt;
    }
    return o;
}
