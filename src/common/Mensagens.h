#pragma once

#include <QString>

// The application's title: the caption of messages that carry an error's own text.
inline const QString kTituloAplicacao = QStringLiteral("Módulo Saúde (Plano de Contas Audesp)");

enum class IconeMensagem { Nenhum, Informacao, Aviso, Erro };

// Where a layer without windows puts what the user must read: a message box in the window, the
// error stream in the quadros command, a list in the tests. Returns once the user has seen it.
class Mensagens
{
public:
    virtual ~Mensagens() = default;
    virtual void mostra(const QString &titulo, const QString &texto, IconeMensagem icone) = 0;
};
