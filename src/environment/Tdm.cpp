#include "Tdm.h"

#include "ArquivoComum.h"
#include "ConfiguracaoBaseDados.h"
#include "ConfiguracaoConexao.h"
#include "ErroConfiguracao.h"
#include "FbClient.h"
#include "FbError.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "IniFile.h"
#include "PastaConfiguracao.h"
#include "SharedEmbeddedEngine.h"

#include <QFileInfo>

Tdm *dm = nullptr;

const QString Tdm::kTituloErroBase = QStringLiteral("Erro na Base de Dados");
const QString Tdm::kBaseNaoEncontrada =
    QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
const QString Tdm::kBaseEmUsoLocal = QStringLiteral(
    "A Base de Dados do sistema está aberta por outro programa neste computador. Sem um servidor de "
    "banco de dados (chave Servidor do TELV.INI), só um programa por vez pode usá-la: feche o outro "
    "programa e tente de novo. O Sistema será finalizado.");

namespace {

std::unique_ptr<fb::Attachment> conecta(const QString &caminho)
{
    // A local path that is a pipe would keep the embedded engine waiting for ever.
    if (caminho.startsWith(QLatin1Char('/')))
        if (const auto oQue = proc::naoArquivoComum(caminho))
            throw ErroInicializacao(Tdm::kTituloErroBase,
                                    QStringLiteral("A base de dados %1 não pode ser aberta: é %2, não um arquivo comum.")
                                        .arg(caminho, *oQue));
    return std::make_unique<fb::Attachment>(fb::Client::load(BibliotecaCliente()), configuracaoConexao(caminho));
}

// Without a server our processes share the file (the embedded engine runs in Classic mode), but a
// program whose engine runs in SuperServer mode holds it alone; the file was found, so "não
// encontrada" would send the user looking for the wrong fault.
std::unique_ptr<fb::Attachment> conectaSeLivre(const QString &caminho)
{
    try {
        return conecta(caminho);
    } catch (const fb::Error &e) {
        if (e.isDatabaseInUseElsewhere())
            throw ErroInicializacao(Tdm::kTituloErroBase, Tdm::kBaseEmUsoLocal);
        throw;
    }
}

// A TELV.INI that cannot be read, has no [TELV] section or names no valid year is its own
// failure, not a missing database (a missing TELV.INI leaves the suite's defaults).
void confereConfiguracao()
{
    const IniFile ini = ArquivoConfiguracao();
    if (ini.exists() && !ini.hasSection(QStringLiteral("TELV")))
        throw ErroConfiguracao(QStringLiteral("O arquivo de configuração %1 não tem a seção [TELV] "
                                              "(ou não é um arquivo de configuração da suíte).")
                                   .arg(ini.filePath()));
    ExercicioConfigurado();
}

// What the engine said of a file it found, in the user's words; empty for anything else.
QString falhaDoArquivo(const fb::Error &e, const QString &caminho)
{
    constexpr intptr_t kNaoEBase = 335544323; // isc_bad_db_format
    constexpr intptr_t kErroDeLeitura = 335544344; // isc_io_error
    if (e.hasCode(kNaoEBase))
        return QStringLiteral("O arquivo %1 não é uma base de dados do Firebird, ou está danificado.").arg(caminho);
    // The engine says the same of a missing file: only a local file that is there was misread.
    if (e.hasCode(kErroDeLeitura) && caminho.startsWith(QLatin1Char('/')) && QFileInfo(caminho).isFile())
        return QStringLiteral("Erro de leitura no arquivo da base de dados %1: o arquivo está danificado ou "
                              "incompleto.")
            .arg(caminho);
    return {};
}

// The connection is made only after the test succeeded, so it has no message of its own.
std::unique_ptr<fb::Attachment> preparaEConecta()
{
    confereConfiguracao();
    const QString caminhoTeste = CaminhoArquivoBase(NomeArquivoBase(), QStringLiteral("D"));
    try {
        conectaSeLivre(caminhoTeste)->detach();
    } catch (const ErroInicializacao &) {
        throw;
    } catch (const ErroConfiguracao &) {
        throw;
    } catch (const fb::SharedEmbeddedEngine::ErroRaizPrivada &e) {
        throw ErroInicializacao(Tdm::kTituloErroBase, QString::fromUtf8(e.what()));
    } catch (const fb::Error &e) {
        const QString falha = falhaDoArquivo(e, caminhoTeste);
        throw ErroInicializacao(Tdm::kTituloErroBase, falha.isEmpty() ? Tdm::kBaseNaoEncontrada : falha);
    } catch (const std::exception &) {
        // Wrong path, unreachable server, refused login or missing library all mean the same here.
        throw ErroInicializacao(Tdm::kTituloErroBase, Tdm::kBaseNaoEncontrada);
    }
    return conectaSeLivre(CaminhoBaseDados());
}

} // namespace

Tdm::Tdm() : m_conexao(preparaEConecta()), cdsClasse(*m_conexao), qrAtualiza(*m_conexao)
{
}

Tdm::~Tdm() = default;

void Tdm::ReabreConexao()
{
    std::unique_ptr<fb::Attachment> nova = conecta(CaminhoBaseDados());
    *m_conexao = std::move(*nova);
}

bool Tdm::TestaBase(const QString &nomeArquivo, const QString &tipo)
{
    try {
        auto teste = conecta(CaminhoArquivoBase(nomeArquivo, tipo));
        teste->detach();
        return true;
    } catch (const std::exception &) {
        // Wrong path, unreachable server, refused login or missing library all mean the same here.
        return false;
    }
}

bool Tdm::BibliotecaClienteDisponivel()
{
    try {
        fb::Client::load(BibliotecaCliente());
        return true;
    } catch (const fb::Error &) {
        return false;
    }
}

fb::AttachSettings Tdm::ConexaoAnt()
{
    return configuracaoConexao(CaminhoArquivoBase(NomeArquivoBaseAnterior(), QStringLiteral("DA")));
}

RegistroCliente Tdm::cdsCliente()
{
    fb::Transaction transacao(*m_conexao, fb::Transaction::Access::ReadOnly);
    const fb::ResultSet rs = fb::query(transacao, QStringLiteral("SELECT FIRST 1 CLNT1, ENDERE, CGC, MEXER FROM CADCLI"));
    transacao.commit();
    if (rs.rows.empty())
        return {};
    const fb::Row &r = rs.rows.front();
    return {r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString()};
}

QByteArray Tdm::cdsLogo()
{
    fb::Transaction transacao(*m_conexao, fb::Transaction::Access::ReadOnly);
    const fb::ResultSet rs = fb::query(transacao, QStringLiteral("SELECT FIRST 1 LOGO FROM LOGO"));
    transacao.commit();
    return rs.rows.empty() ? QByteArray() : rs.rows.front().front().toByteArray();
}
