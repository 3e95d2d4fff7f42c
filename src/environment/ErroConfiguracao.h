#pragma once

#include <QString>
#include <stdexcept>

// A configuration value the module cannot use, or a TELV.INI it cannot write. The message is
// Portuguese and meant for the user as it stands.
class ErroConfiguracao : public std::runtime_error
{
public:
    explicit ErroConfiguracao(const QString &mensagem);

    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};
