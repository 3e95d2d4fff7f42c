/*
 * Builds the attachment settings from the database path and the login. Each login field comes from
 * its environment variable, read again at each call. A variable that is unset or set to an empty
 * text gives the built-in default, so an empty override cannot blank a field.
 */
#include "ConfiguracaoConexao.h"

#include "VariavelAmbiente.h"

namespace {

QString valorOuPadrao(const char *variavel, const char *padrao)
{
    const QString valor = LeVariavelAmbiente(QString::fromLatin1(variavel));
    return valor.isEmpty() ? QString::fromLatin1(padrao) : valor;
}

} // namespace

CredenciaisSuite CredenciaisSuite::atuais()
{
    return {valorOuPadrao("TELV_DB_USUARIO", "HFYQYQAYDD5"), valorOuPadrao("TELV_DB_SENHA", "qarn"),
            valorOuPadrao("TELV_DB_PAPEL", "RoleName")};
}

fb::AttachSettings configuracaoConexao(const QString &caminhoBase)
{
    const CredenciaisSuite credenciais = CredenciaisSuite::atuais();
    fb::AttachSettings s;
    s.database = caminhoBase;
    s.user = credenciais.usuario;
    s.password = credenciais.senha;
    s.role = credenciais.papel;
    s.charset = QStringLiteral("WIN1252");
    s.dialect = 3;
    return s;
}
