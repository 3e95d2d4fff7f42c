#pragma once

#include <QString>
#include <stdexcept>

// A spreadsheet that could not be written. Nothing is left at the target: the file is written
// beside it and renamed only when complete. The message is Portuguese and meant for the user.
class ErroPlanilha : public std::runtime_error
{
public:
    explicit ErroPlanilha(const QString &mensagem);

    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};
