#include "ValoresOpcao.h"

std::optional<QDate> DataDaOpcao(const QString &opcao, const QString &valor, QString &erro)
{
    const QDate d = QDate::fromString(valor, QStringLiteral("dd/MM/yyyy"));
    if (d.isValid())
        return d;
    erro = QStringLiteral("Data inválida em %1: %2 (use DD/MM/AAAA).").arg(opcao, valor);
    return std::nullopt;
}

std::optional<QString> FormatoDaOpcao(const QString &valor, QString &erro)
{
    if (valor == QLatin1String("csv") || valor == QLatin1String("json"))
        return valor;
    erro = QStringLiteral("Formato inválido: %1 (use csv ou json).").arg(valor);
    return std::nullopt;
}
