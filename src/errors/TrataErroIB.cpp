/*
 * Translates server errors through a table keyed by status code. CodigoStatus chooses which of the
 * error's codes to use, traducao finds that code's row by binary search, and TraducaoErroIB builds
 * the message from the row or, without one, from the error's own text. TrataErroIB is the direct
 * route that also shows the result. The search depends on the rows staying sorted by code, so a
 * new row must go in its numeric place.
 */
#include "TrataErroIB.h"

#include "Dinheiro.h"
#include "FbError.h"
#include "Mensagens.h"

#include <algorithm>

namespace {

struct TraducaoStatus
{
    int32_t codigo;
    // UTF-8 text; null means that the message is kCorrupcao, which is put together at start-up and
    // so cannot be a literal in the table.
    const char *texto;
    // When true, the error's own text follows with no separator, so a blank between the two has to
    // come from the row's text.
    bool comTextoServidor;
};

const QString kCorrupcao = QStringLiteral("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está "
                                          "operando e contate Tiberon\rou email ") +
                           QString::fromLatin1(kEmailSuporte);

// In ascending order of code; 335544404 takes its text from kCorrupcao; 335544344 and 335544779 are ours.
const TraducaoStatus kTraducoes[] = {
    {335544321, "Expressão numérica inválida ou string truncada. Contate Suporte", false},
    {335544324, "Endereço inválido para o Banco de dados. Conexão não está Ativa", true},
    // A read or write of the database file failed (a truncated or damaged file): our own words.
    {335544344, "Erro de leitura ou gravação no arquivo da base de dados: o arquivo pode estar danificado ou "
                "incompleto. Contate o suporte.",
     false},
    {335544346, "Tabelas de Sistema Corrompidas", false},
    {335544363, "Operação inválida. Transação inválida ou Nula. Reinicie o Computador ", false},
    {335544375, "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi instalado\r"
                "(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do Interbase Server não está sendo "
                "ativado na inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está "
                "ativo",
     false},
    {335544402, "Internal ERROR. ", true},
    {335544404, nullptr, false},
    {335544415, "Internal ERROR. ", true},
    {335544451, "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo atualizado por "
                "outro Usuário",
     false},
    {335544466, "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram excluídos",
     false},
    {335544472, "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador", true},
    {335544517, "Exceção encontrata no banco de dados. ", true},
    {335544531, "Voce não pode entrar com um Registro NULO.", false},
    {335544665, "Chave Primária já existente. Regitro não pode ser duplicado", false},
    {335544676, "Falta de Memória no Servidor Interbase", false},
    {335544706, "O Nome do Servidor não foi Encontrado ", true},
    {335544721, "O servidor de rede selecionado no SetupServer não foi encontrado ", true},
    {335544722, "Erro na Conexão de Rede Local ", true},
    {335544726, "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede", false},
    {335544741, "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na \rlocalidade "
                "selecionada ou tente mais tarde.",
     false},
    {335544751, "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido", false},
    {335544753, "Usuário Já Existente no Interbase", false},
    {335544754, "Erro Adicionando Usuário", false},
    {335544755, "Erro Modificando dados do Usuário", false},
    {335544756, "Erro deletando Usuário do Servidor Interbase", false},
    // The engine's sum of amounts past its 64-bit integers: our own words, as for our own sums.
    {335544779, ErroDinheiro::kTexto, false},
};

// Null when the code has no row.
const TraducaoStatus *traducao(int32_t codigo)
{
    const auto *fim = std::end(kTraducoes);
    const auto *achada = std::lower_bound(std::begin(kTraducoes), fim, codigo,
                                          [](const TraducaoStatus &t, int32_t c) { return t.codigo < c; });
    // lower_bound gives the first row not below the code, which need not be equal: 335544350 stops
    // at 335544363 and is rejected. A code above the last row gives fim, which must be ruled out
    // before it is dereferenced.
    return achada != fim && achada->codigo == codigo ? achada : nullptr;
}

} // namespace

// Prefers the first code that has a translation to the first code of all. With 335544351 followed
// by 335544466 the result is 335544466, since only the second has a row.
int32_t CodigoStatus(const fb::Error &E)
{
    const auto &codigos = E.codes();
    for (intptr_t codigo : codigos)
        if (traducao(int32_t(codigo)))
            return int32_t(codigo);
    // With no translated code the first one is returned, or 0 for an empty list; neither has a
    // row, so TraducaoErroIB falls back to the error's own text.
    return codigos.empty() ? 0 : int32_t(codigos.front());
}

// Neither return sets reabreConexao, so it keeps its default of false for server errors.
MensagemErro TraducaoErroIB(const fb::Error &E)
{
    const QString atencao = QStringLiteral("Atenção");
    const TraducaoStatus *t = traducao(CodigoStatus(E));
    // An untranslated error is told apart by the warning icon; translated ones carry the
    // information icon.
    if (!t)
        return {atencao, E.text(), IconeMensagem::Aviso};
    QString texto = t->texto ? QString::fromUtf8(t->texto) : kCorrupcao;
    if (t->comTextoServidor)
        texto += E.text();
    return {atencao, texto, IconeMensagem::Informacao};
}

// For callers that already hold an fb::Error and want the box shown without going through the
// exception screen.
void TrataErroIB(const fb::Error &E, Mensagens &mensagens)
{
    const MensagemErro m = TraducaoErroIB(E);
    mensagens.mostra(m.titulo, m.texto, m.icone);
}
