#pragma once

#include "ComandoSQL.h"
#include "ComponenteModulo.h"

// A statement object owned by a data module. Just before it opens it takes the module's current
// connection, so it always runs on Conexao whatever was set on it in between.
class ComandoModulo : public ComandoSQL, public ComponenteModulo
{
public:
    ComandoModulo(TdmBase &dono, const QString &nome);

    void conexaoDoDono(fb::Attachment *conexao) override { setConexao(conexao); }
};
