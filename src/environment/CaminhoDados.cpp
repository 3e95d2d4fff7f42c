/*
 * Builds the database folder from the TELV.INI keys, adding a server prefix and the server's own
 * separator when a server is set.
 */
#include "CaminhoDados.h"

#include "AnoAnterior.h"
#include "PastaConfiguracao.h"

#include <QDir>

QString CaminhoDados(const QString &tipo)
{
    const IniFile ini = ArquivoConfiguracao();
    const QString secao = QStringLiteral("TELV");
    const QString ano = ini.readString(secao, QStringLiteral("ano"));
    const QString servidor = ini.readString(secao, QStringLiteral("Servidor"));
    const QString caminho = ini.readString(secao, QStringLiteral("Caminho_Base_Dados"));
    const QString sistemaServidor =
        ini.readString(secao, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));

    const QString exercicio =
        tipo.compare(QLatin1String("BA"), Qt::CaseInsensitive) == 0 ? AnoAnterior(ano) : ano;
    // Nothing is inserted before "ARQ", so a separator wanted there must end the key's value.
    const QString pastaAno = caminho + QStringLiteral("ARQ") + exercicio;

    // A local path must work on this machine, so it takes this system's separator.
    if (servidor.isEmpty())
        return pastaAno + QDir::separator();

    // The server's system decides here, not this one: srv with /dados/, 2020 and LINUX gives
    // srv:/dados/ARQ2020/.
    const QString separadorServidor =
        sistemaServidor == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    return servidor + QLatin1Char(':') + pastaAno + separadorServidor;
}
