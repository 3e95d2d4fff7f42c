/*
 * Sorts an exception into a ClasseErro by its dynamic type and fetches its text from the richest
 * source that type offers. Both functions probe with pointer casts, which give null instead of
 * throwing when the type does not match.
 */
#include "ClasseErro.h"

#include "ErroConversao.h"
#include "ErroGravacao.h"
#include "FbError.h"
#include "MemError.h"

ClasseErro ClasseDoErro(const std::exception &E)
{
    // An fb::Error without status codes was not reported by the server, so it is treated like the
    // in-memory tables' errors.
    if (const auto *servidor = dynamic_cast<const fb::Error *>(&E))
        return servidor->codes().empty() ? ClasseErro::BaseDados : ClasseErro::Servidor;
    if (dynamic_cast<const mem::Error *>(&E) || dynamic_cast<const ErroGravacao *>(&E))
        return ClasseErro::BaseDados;
    if (dynamic_cast<const ErroConversao *>(&E))
        return ClasseErro::Conversao;
    return ClasseErro::Outro;
}

QString TextoDoErro(const std::exception &E)
{
    if (const auto *servidor = dynamic_cast<const fb::Error *>(&E))
        return servidor->text();
    if (const auto *tabela = dynamic_cast<const mem::Error *>(&E))
        return tabela->message();
    // Other types offer only what(), whose bytes are read as UTF-8.
    return QString::fromUtf8(E.what());
}
