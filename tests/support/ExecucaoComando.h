#pragma once

#include "ComandoPrincipal.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// The quadros command run in this process, with what it printed.
struct ExecucaoComando
{
    int codigo;
    QString saida;
    QString erros;

    static ExecucaoComando de(const QStringList &argumentos)
    {
        QString saida, erros;
        QTextStream s(&saida), e(&erros);
        const int codigo = executaComando(argumentos, s, e);
        s.flush();
        e.flush();
        return {codigo, saida, erros};
    }
};
