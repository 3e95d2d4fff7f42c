/*
 * Splits a form's arguments into pairs and converts the values that forms share. PercorreOpcoes
 * drives the reading and its callback decides what each pair means; a callback can leave the
 * options it does not know to OpcaoComum. The first failure stops everything and leaves its
 * message in `erro`.
 */
#include "ValoresOpcao.h"

std::optional<QDate> DataDaOpcao(const QString &opcao, const QString &valor, QString &erro)
{
    // The text must also be a real day: 31/02/2024 fits the picture but still ends in the message.
    const QDate d = QDate::fromString(valor, QStringLiteral("dd/MM/yyyy"));
    if (d.isValid())
        return d;
    erro = QStringLiteral("Data inválida em %1: %2 (use DD/MM/AAAA).").arg(opcao, valor);
    return std::nullopt;
}

bool OpcaoComum(const QString &opcao, const QString &valor, QString &formato, QString &config, QString &erro)
{
    if (opcao == QLatin1String("--config")) {
        config = valor;
        return true;
    }
    if (opcao != QLatin1String("--formato")) {
        erro = QStringLiteral("Opção desconhecida: %1").arg(opcao);
        return false;
    }
    // The match is exact, so "CSV" is refused, and `formato` keeps its previous value on refusal.
    if (valor != QLatin1String("csv") && valor != QLatin1String("json")) {
        erro = QStringLiteral("Formato inválido: %1 (use csv ou json).").arg(valor);
        return false;
    }
    formato = valor;
    return true;
}

bool PercorreOpcoes(const QStringList &argumentos, QString &erro,
                    const std::function<bool(const QString &opcao, const QString &valor)> &trata)
{
    // With three arguments, the pair at 0 is handled first, then i = 2 finds no partner and fails.
    // The pairs before the fault have already reached `trata`.
    for (int i = 0; i < argumentos.size(); i += 2) {
        const QString &arg = argumentos[i];
        if (i + 1 >= argumentos.size()) {
            erro = arg.startsWith(QLatin1String("--")) ? QStringLiteral("Falta o valor de %1.").arg(arg)
                                                       : QStringLiteral("Argumento inesperado: %1").arg(arg);
            return false;
        }
        if (!trata(arg, argumentos[i + 1]))
            return false;
    }
    return true;
}
