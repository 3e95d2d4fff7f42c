/*
 * Ties a statement to its module's connection, both at creation and again before each opening.
 */
#include "ComandoModulo.h"

#include "TdmBase.h"

ComandoModulo::ComandoModulo(TdmBase &dono, const QString &nome) : ComponenteModulo(dono, nome)
{
    // Registering does not deliver the connection, so the current one is fetched here.
    setConexao(dono.Conexao());
    setAntesDeAbrir([this] { setConexao(this->dono().Conexao()); });
}
