/*
 * Turns a setting's text into the kind of statement to issue, with the unified ones as the choice
 * for a blank variable.
 */
#include "InstrucoesConfiguradas.h"

#include "ErroConfiguracao.h"
#include "VariavelAmbiente.h"

std::optional<Instrucoes> InterpretaInstrucoes(const QString &texto)
{
    const QString t = texto.trimmed().toLower();
    if (t == QLatin1String("unificadas"))
        return Instrucoes::Unificadas;
    if (t == QLatin1String("especificadas"))
        return Instrucoes::Especificadas;
    return std::nullopt;
}

Instrucoes InstrucoesConfiguradas()
{
    const QString valor = LeVariavelAmbiente(QStringLiteral("TELV_INSTRUCOES"));
    if (valor.trimmed().isEmpty())
        return Instrucoes::Unificadas;
    // A text that is neither blank nor recognised reaches the throw, so a typing error never
    // silently selects the default.
    if (const auto instrucoes = InterpretaInstrucoes(valor))
        return *instrucoes;
    throw ErroConfiguracao(
        QStringLiteral("Valor inválido em TELV_INSTRUCOES: %1 (use unificadas ou especificadas).").arg(valor));
}
