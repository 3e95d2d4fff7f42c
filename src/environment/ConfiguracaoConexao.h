#pragma once

#include "FbAttachment.h"

#include <QString>

// The suite's database login. Built-in defaults are the values every installation of the suite
// uses; TELV_DB_USUARIO, TELV_DB_SENHA and TELV_DB_PAPEL override them. Never logged nor shown.
struct CredenciaisSuite
{
    QString usuario;
    QString senha;
    QString papel;

    static CredenciaisSuite atuais();
};

// Attachment settings for a database path with the suite's login, WIN1252 and dialect 3.
fb::AttachSettings configuracaoConexao(const QString &caminhoBase);
