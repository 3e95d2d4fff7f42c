/*
 * Reads the command line from left to right into a result whose unmentioned options keep their
 * defaults, and throws UsageError at the first argument it can't accept. A repeated option takes
 * its last value.
 */
#include "GeraDemoArguments.h"

namespace {

qint64 wholeNumber(const QString &option, const QString &value)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // Empty text, trailing letters and numbers too large for 64 bits all fail the conversion;
    // negative numbers convert but are refused here.
    if (!ok || number < 0)
        throw UsageError(QStringLiteral("Valor inválido para %1: \"%2\".").arg(option, value));
    return number;
}

} // namespace

QString GeraDemoArguments::usage()
{
    return QStringLiteral(
        "Uso: gerademo --pasta PASTA [--ano 2020] [--linhas N] [--semente S] [--substituir]\n"
        "Gera PASTA/ARQ<ano>/TELV<ano>.FDB, um exercício completo de demonstração, e PASTA/TELV.INI.\n"
        "  --pasta PASTA   pasta base dos dados (criada se não existir)\n"
        "  --ano ANO       exercício (padrão 2020)\n"
        "  --linhas N      lançamentos do diário CONDIA_TCE (padrão 20000)\n"
        "  --semente S     semente do gerador; a mesma semente gera os mesmos dados (padrão 1)\n"
        "  --substituir    recria o banco de dados se ele já existir\n");
}

GeraDemoArguments GeraDemoArguments::parse(const QStringList &arguments)
{
    GeraDemoArguments result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i];
        QString value;
        bool hasValue = false;
        // Splits at the first equals sign, so the value may contain others: "--pasta=a=b" gives
        // "a=b". Only arguments that begin with two dashes are split.
        if (const qsizetype equals = option.indexOf(QLatin1Char('=')); option.startsWith(QLatin1String("--")) && equals > 0) {
            value = option.mid(equals + 1);
            option = option.left(equals);
            hasValue = true;
        }
        // Called only by options that need a value. Without an equals sign it takes the next
        // argument, whatever it looks like, and moves `i` on so the loop does not read it again as
        // an option.
        const auto takeValue = [&]() -> QString {
            if (hasValue)
                return value;
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("Falta o valor de %1.").arg(option));
            return arguments[++i];
        };

        if (option == QLatin1String("--pasta"))
            result.pasta = takeValue();
        else if (option == QLatin1String("--ano"))
            result.options.ano = int(wholeNumber(option, takeValue()));
        else if (option == QLatin1String("--linhas"))
            result.options.linhas = wholeNumber(option, takeValue());
        else if (option == QLatin1String("--semente"))
            result.options.semente = quint64(wholeNumber(option, takeValue()));
        else if (option == QLatin1String("--substituir") && !hasValue)
            result.options.substituir = true;
        else if ((option == QLatin1String("--ajuda") || option == QLatin1String("-h") || option == QLatin1String("--help")) && !hasValue)
            result.ajuda = true;
        else
            throw UsageError(QStringLiteral("Opção desconhecida: %1.").arg(arguments[i]));
    }
    // Checked after the loop because the folder may come anywhere. An empty value, as in
    // "--pasta=", counts as missing, and a request for help needs no folder.
    if (!result.ajuda && result.pasta.isEmpty())
        throw UsageError(QStringLiteral("Informe a pasta com --pasta."));
    return result;
}
