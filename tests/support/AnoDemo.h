#pragma once

#include "FbAttachment.h"

#include <QString>
#include <QtGlobal>

class ServidorFirebird;

// A generated fiscal year 2020 (tools/demodata) laid out as the suite installs it: TELV.INI in
// pasta(), the database in pasta()/ARQ2020. Opened through the embedded engine, or, when made
// for a server, through that server (Servidor=localhost), as a department's shared server is
// configured; the server can then read and write the files.
class AnoDemo
{
public:
    AnoDemo(const QString &pasta, qint64 linhas);
    AnoDemo(ServidorFirebird &servidor, qint64 linhas);

    QString pasta() const { return m_pasta; } // the program folder's part (--config)
    // The suite's login on the database, by the path the module uses.
    fb::AttachSettings conexao() const;

private:
    QString m_pasta;
    QString m_caminho;
};
