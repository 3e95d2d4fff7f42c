#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// One run of the real quadros program among several, as a process of its own, with what it printed.
struct ExecucaoQuadros
{
    QStringList argumentos;
    bool terminou = false; // false: still running at the deadline, killed
    bool caiu = false;     // ended by a signal
    int codigo = -1;
    QByteArray saida;
    QByteArray erros;
    double segundos = 0;   // from its start to its end
};

// Runs the program once per request, all started at once, and waits for every one of them;
// any still running when `prazoMs` has passed since the start is killed.
std::vector<ExecucaoQuadros> rodaJuntos(const QString &programa, const std::vector<QStringList> &pedidos, int prazoMs);

// The same requests one after another, each bounded by `prazoMs`.
std::vector<ExecucaoQuadros> rodaEmSerie(const QString &programa, const std::vector<QStringList> &pedidos, int prazoMs);

// Eight requests as a department makes them at one moment: Quadros 1, 2, 3 and 5, the same and
// different period ends, both scales, tables as JSON. Several Quadro 1 runs, so that their
// rebuilds of RECTAB meet.
std::vector<QStringList> OitoPedidosMistos(const QString &pastaConfiguracao);
