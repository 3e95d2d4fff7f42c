#pragma once

#include "TdmBase.h"
#include "TempDatabase.h"

#include <gtest/gtest.h>

#include <memory>

// A report data module as later ones are written: its own statement and client datasets as
// members, and nothing else.
class TdmTeste : public TdmBase
{
public:
    ComandoModulo sqlProprio{*this, QStringLiteral("sqlProprio")};
    ConjuntoCliente cdsClientes{*this, QStringLiteral("cdsClientes"),
                                QStringLiteral("CLIENTE_TESTE"), {QStringLiteral("ID")}};
    ConjuntoCliente cdsItens{*this, QStringLiteral("cdsItens"), QStringLiteral("ITEM_TESTE"),
                             {QStringLiteral("PEDIDO"), QStringLiteral("ITEM")}};

    TdmNewLog &log() { return _Log; }
};

// The program's world: a fiscal-year database where TELV.INI says it is, and the main data
// module `dm` connected to it, as at start-up. Tables CLIENTE_TESTE (key ID) and ITEM_TESTE (key
// PEDIDO, ITEM) hold one row each.
class ComDm : public ::testing::Test
{
protected:
    ComDm();
    ~ComDm() override;

    // Values of a query, one row per inner list.
    std::vector<QVariantList> consulta(const QString &sql);

    TempDatabase db;
};
