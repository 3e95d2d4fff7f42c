#pragma once

#include <QString>

// The messages that ask the user to update the database structure, built from the error's text,
// and the message of a value outside its field's range. Each takes the whole error message.

// "<tabela>: Field '<campo>' not found"
QString MensagemCampoNaoEncontrado(const QString &Msg);
// "...Field '<campo>' is not of the expected type"
QString MensagemTipoCampoModificado(const QString &Msg);
// The server's "Table unknown" text: the name from the 15th character to the line's end.
QString MensagemTabelaNaoEncontrada(const QString &Msg);
// The server's "Column unknown" text: the name after "unknown" and the line feed.
QString MensagemColunaNaoEncontrada(const QString &Msg);
// "<valor> is not a valid value for field '<campo>'. The allowed range is <min> to <max>"
QString MensagemFaixa(const QString &Msg);
