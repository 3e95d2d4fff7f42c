#pragma once

#include <QString>
#include <QTemporaryDir>

// A small tmpfs mounted on a fresh folder while the object lives: a full disk (a few kilobytes)
// or a folder nobody may write, even root. Needs root; the constructor throws std::runtime_error
// when the mount is refused.
class MontagemTemporaria
{
public:
    enum class Modo { Gravavel, SomenteLeitura };

    // `arquivos` above 0 caps the entries the folder can ever hold (the folder itself counts as
    // one): once they are there, the folder refuses new files while those files stay writable.
    explicit MontagemTemporaria(const QString &tamanho, Modo modo = Modo::Gravavel, int arquivos = 0);
    ~MontagemTemporaria();
    MontagemTemporaria(const MontagemTemporaria &) = delete;
    MontagemTemporaria &operator=(const MontagemTemporaria &) = delete;

    // The mounted folder, ending with "/".
    QString pasta() const { return m_ponto.path() + QLatin1Char('/'); }
    // The names in the folder (a file half-written and left behind shows here).
    QStringList arquivos() const;
    // Writes file `nome` in the folder with `conteudo` (an older file that a save must keep when it
    // fails) and returns its path; throws std::runtime_error when it cannot.
    QString gravaArquivo(const QString &nome, const QByteArray &conteudo) const;

private:
    QTemporaryDir m_ponto;
};
