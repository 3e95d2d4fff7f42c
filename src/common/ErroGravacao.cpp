/*
 * Composes the user's text for a refused save from the count and the database's reason, and keeps
 * it for both what() and texto().
 */
#include "ErroGravacao.h"

namespace {

QString textoDoErro(int registrosRecusados, const QString &motivo)
{
    QString texto = QStringLiteral("As alterações não foram gravadas: %1 registro(s) recusado(s) "
                                   "pela base de dados.")
                        .arg(registrosRecusados);
    // Without a reason the text ends at the first sentence, with no loose line break.
    if (!motivo.isEmpty())
        texto += u'\n' + motivo;
    return texto;
}

} // namespace

// The text is built twice because the base class is initialised before m_texto.
ErroGravacao::ErroGravacao(int registrosRecusados, const QString &motivo)
    : std::runtime_error(textoDoErro(registrosRecusados, motivo).toStdString()),
      m_texto(textoDoErro(registrosRecusados, motivo)), m_registrosRecusados(registrosRecusados)
{
}
