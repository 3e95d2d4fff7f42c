#pragma once

#include "WholeSaveFile.h"

#include <QString>
#include <QStringList>

// A CSV file that a spreadsheet opens as it is: UTF-8 with a byte-order mark, lines of the
// spreadsheet dialect (LinhaCsv: ';', CR LF). Written beside its target and renamed into place by conclui() only when every byte got
// there (a full disk is a failure); a file never concluded leaves the target as it was. Every failure throws std::runtime_error with a Portuguese text.
class ArquivoCsv
{
public:
    explicit ArquivoCsv(const QString &caminho);

    void linha(const QStringList &campos);
    void conclui();

private:
    [[noreturn]] void falha() const;
    void descarrega();

    QString m_caminho;
    rpt::WholeSaveFile m_arquivo;
    QByteArray m_bloco;
};
