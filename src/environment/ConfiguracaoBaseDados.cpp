/*
 * Derives the fiscal year, the database file names and paths, and the client library name from the
 * TELV section. The file name comes from the year through nomeArquivoDoAno, the folder from
 * CaminhoDados, and the path functions join the two without a separator because the folder already
 * ends with one.
 */
#include "ConfiguracaoBaseDados.h"

#include "AnoAnterior.h"
#include "CaminhoDados.h"
#include "ErroConfiguracao.h"
#include "PastaConfiguracao.h"

namespace
{

QString leChaveTelv(const QString &chave, const QString &padrao = QString())
{
    return ArquivoConfiguracao().readString(QStringLiteral("TELV"), chave, padrao);
}

QString nomeArquivoDoAno(const QString &ano)
{
    return QStringLiteral("TELV") + ano + QStringLiteral(".FDB");
}

} // namespace

QString AnoConfigurado()
{
    return leChaveTelv(QStringLiteral("ano"), QStringLiteral("2005"));
}

int ExercicioConfigurado()
{
    const QString texto = AnoConfigurado();
    bool ok = false;
    const int ano = texto.trimmed().toInt(&ok);
    // Surrounding spaces are accepted, but the error quotes the text as it was read.
    if (!ok || ano < 1900 || ano > 9999)
        throw ErroConfiguracao(QStringLiteral("Exercício inválido em TELV.INI: \"%1\".").arg(texto));
    return ano;
}

QString NomeArquivoBase()
{
    return nomeArquivoDoAno(AnoConfigurado());
}

QString NomeArquivoBaseAnterior()
{
    return nomeArquivoDoAno(
        AnoAnterior(leChaveTelv(QStringLiteral("ano"), QStringLiteral("2009"))));
}

QString CaminhoArquivoBase(const QString &nomeArquivo, const QString &tipo)
{
    QString tipoPasta = tipo;
    // Only the first capital D is replaced: "D" becomes "B", and "DA" becomes "BA", which selects
    // the previous year's folder.
    const qsizetype primeiroD = tipoPasta.indexOf(QLatin1Char('D'));
    if (primeiroD >= 0)
        tipoPasta[primeiroD] = QLatin1Char('B');
    return CaminhoDados(tipoPasta) + nomeArquivo;
}

QString CaminhoBaseDados()
{
    return CaminhoDados(QStringLiteral("B")) + NomeArquivoBase();
}

QString BibliotecaCliente()
{
    const QString dll = leChaveTelv(QStringLiteral("DLL"));
    // A configured library wins over the platform's default name.
    if (!dll.isEmpty())
        return dll;
#ifdef Q_OS_WIN
    return QStringLiteral("fbclient.dll");
#else
    return QStringLiteral("libfbclient.so.2");
#endif
}
