#pragma once

#include <QString>
#include <QVariant>
#include <map>
#include <vector>

// An .xlsx file read back from its XML parts (through `unzip`), to check what a spreadsheet
// program will see: per sheet, its cells with value, number format and boldness.
struct CelulaLida
{
    int linha;  // 0-based
    int coluna; // 0-based
    QVariant valor; // double for a number, QString for a text
    QString formato; // the number format's code; empty for General
    bool negrito;
};

struct FolhaLida
{
    QString nome;
    std::vector<CelulaLida> celulas; // row by row, left to right

    const CelulaLida *celula(int linha, int coluna) const;
    std::vector<const CelulaLida *> numeros() const;
};

// Throws std::runtime_error when the file is not a readable workbook.
std::vector<FolhaLida> LePlanilha(const QString &arquivo);
