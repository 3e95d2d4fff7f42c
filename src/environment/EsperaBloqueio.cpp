/*
 * Turns the stored text into a wait between 1 and 5 seconds. "3" gives 3, while "0", "9" and "abc"
 * give 5; zero would make ConsultaClasse::executa wait without limit.
 */
#include "EsperaBloqueio.h"

#include "PastaConfiguracao.h"

int EsperaBloqueioConfigurada()
{
    return EsperaBloqueioDeTexto(
        ArquivoConfiguracao().readString(QStringLiteral("MERIVON"), QStringLiteral("ESPERA_BLOQUEIO")));
}

int EsperaBloqueioDeTexto(const QString &texto)
{
    bool ok = false;
    const int segundos = texto.trimmed().toInt(&ok);
    return ok && segundos >= 1 && segundos <= kEsperaBloqueioMaxima ? segundos : kEsperaBloqueioPadrao;
}
