#pragma once

#include "ConsultaClasse.h"
#include "ContextoExecucao.h"
#include "Diario.h"
#include "MemTable.h"
#include "TempDatabase.h"

#include <gtest/gtest.h>

#include <optional>

// A fresh fiscal-year database with the suite's tables and a statement runner on it.
class QuadroFixture : public ::testing::Test
{
protected:
    QuadroFixture() : db(TempDatabase::Conteudo::TabelasDaSuite), consulta(db.attachment()) {}

    // Position of the row whose key columns equal the values, failing the test when absent.
    int linha(const mem::MemTable &t, const QString &chave, const QVariantList &valores)
    {
        const int r = t.locate(chave, valores);
        EXPECT_GE(r, 0) << chave.toStdString();
        return r;
    }
    static double num(const mem::MemTable &t, int r, const char *coluna) { return Dinheiro::deValor(t.value(r, coluna)).paraDouble(); }

    TempDatabase db;
    ConsultaClasse consulta;
};
