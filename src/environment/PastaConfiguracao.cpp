#include "PastaConfiguracao.h"

#include "ProgramFolder.h"
#include "VariavelAmbiente.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace
{

// With the program in D:\Clientes\Prefeitura X\TELV_8\ the elements are D:, Clientes,
// Prefeitura_X, TELV_8 and an empty one after the final separator; the customer's folder is the
// third from the end.
QString pastaDoCliente(const QString &pastaPrograma)
{
    static const QRegularExpression separador(QStringLiteral("[\\\\/]"));
    QString texto = pastaPrograma;
    texto.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QStringList elementos = texto.trimmed().split(separador);
    return elementos.size() > 2 ? elementos.at(elementos.size() - 3) : QString();
}

bool modoPorUsuario(const QString &pastaPrograma, const QString &fileName)
{
    const QString valor = IniFile(pastaPrograma, fileName)
                              .readString(QStringLiteral("TELV"),
                                          QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N"));
    return valor.trimmed() == QLatin1String("S");
}

} // namespace

QString PastaConfiguracaoUsuario()
{
    const QString appData = LeVariavelAmbiente(QStringLiteral("APPDATA"));
    if (appData.trimmed().isEmpty())
        return QString();

    const QString separador =
        appData.contains(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral("\\");
    QString pasta = appData + separador + QStringLiteral("Quorvane") + separador;
    const QString dominio = LeVariavelAmbiente(QStringLiteral("USERDOMAIN")).trimmed().toUpper();
    if (dominio == QLatin1String("REVUDOREZA")) {
        const QString cliente = pastaDoCliente(ProgramFolder());
        if (!cliente.trimmed().isEmpty())
            pasta += cliente + separador;
    }
    return pasta + QStringLiteral("TELV_8") + separador;
}

QString PastaConfiguracao(const QString &fileName)
{
    const QString pastaPrograma = ProgramFolder();
    const QString pastaUsuario = PastaConfiguracaoUsuario();
    if (!modoPorUsuario(pastaPrograma, fileName))
        return pastaPrograma;

    const IniFile copiaUsuario(pastaUsuario, fileName);
    if (!copiaUsuario.exists()) {
        // Without APPDATA there is no folder to create: only a copy already in the current
        // directory is used.
        if (pastaUsuario.isEmpty() || !QDir().mkpath(pastaUsuario))
            return pastaPrograma;
        // QFile::copy never overwrites an existing file and renames its copy into place. When it
        // fails because another of this user's programs made the copy a moment ago, that copy is
        // the user's: falling back to the shared file would hand this user's changes to everyone.
        QFile::copy(IniFile(pastaPrograma, fileName).filePath(), pastaUsuario + fileName);
    }
    return copiaUsuario.exists() ? pastaUsuario : pastaPrograma;
}

IniFile ArquivoConfiguracao()
{
    return IniFile(PastaConfiguracao(NomeArquivoConfiguracao), NomeArquivoConfiguracao);
}
