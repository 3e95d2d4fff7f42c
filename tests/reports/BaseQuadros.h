#pragma once

#include "Diario.h"
#include "ExecucaoQuadro.h"
#include "ReportDocument.h"
#include "ReportSink.h"
#include "TempDatabase.h"

#include <gtest/gtest.h>

// A program folder whose TELV.INI points at a fiscal-year database of 2020 with a client record,
// laid out as the suite does; the program folder is set to it while the fixture lives.
class BaseQuadros : public ::testing::Test
{
protected:
    BaseQuadros();
    ~BaseQuadros() override;

    QString pasta() const { return db.folder() + QLatin1Char('/'); }

    TempDatabase db;
};

// One budget line of function 10 (subfunction 301, modality 90, source group 01, earmark 310/001,
// category 3.3.90.30.00) and entries on it in March 2020: an initial appropriation of -500.00, an
// updated one of 1234067.89 in all, 300.00 committed, 200.00 liquidated and 100.00 paid.
void insereDespesasExemplo(TempDatabase &db);

// Keeps every document presented to it.
class DocumentosRecebidos : public rpt::ReportSink
{
public:
    void present(const rpt::Document &documento) override { recebidos.push_back(documento); }
    std::vector<rpt::Document> recebidos;
};

