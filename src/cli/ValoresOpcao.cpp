#include "ValoresOpcao.h"

std::optional<QDate> DataDaOpcao(const QString &opcao, const QString &valor, QString &erro)
{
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
    if (valor != QLatin1String("csv") && valor != QLatin1String("json")) {
        erro = QStringLiteral("Formato inválido: %1 (use csv ou json).").arg(valor);
        return false;
    }
    formato = valor;
    return true;
}
