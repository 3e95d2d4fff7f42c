#pragma once

#include <QString>

// Where the running executable lies, as the audit log records it.
struct CaminhoPrograma
{
    QString pasta; // ends with the separator: "/" on this system
    QString nome;  // file name without its last extension
};

CaminhoPrograma DivideCaminhoPrograma(const QString &caminhoCompleto);

// Taken once from the running executable's path and kept for the life of the process.
QString PastaPrograma();
QString NomePrograma();
// The program's version, four numbers joined by points. This system has no version resources:
// the build stamps the project's version into the program.
QString VersaoArquivo();
