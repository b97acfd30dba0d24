// The store's purchase journal: the first line is its transaction order, each later line "id<TAB>entry".
#include <map>

#include "engine/storage/PreferenceStore.h"
#include "fuzz/FuzzText.h"
#include "sdk/purchases/LocalStore.h"

// Builds a journal file from the input through the preference store, then has a LocalStore with
// one known product read it back and list its pending transactions. Writing through the store
// keeps the file itself well formed, so the input reaches the parsing of the entries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    const auto dir = fuzz::FreshScratch();
    {
        // Scoped so that the writing store is gone before LocalStore opens the same folder.
        engine::PreferenceStore journal;
        if (!journal.Open(dir / sdk::purchases::LocalStore::kJournalFile)) return 0;
        std::string_view text = fuzz::Text(data, size);
        bool first = true;
        while (!text.empty())
        {
            const std::size_t end = std::min(text.find('\n'), text.size());
            const std::string_view line = text.substr(0, end);
            // Both clamps matter on a last line without a newline: for "ab", end is 2 and 2 is
            // removed, not 3, which would overrun the view.
            text.remove_prefix(std::min(end + 1, text.size()));
            if (first)
                journal.SetString("order", line);
            else if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos)
                journal.SetString("txn." + std::string(line.substr(0, tab)), line.substr(tab + 1));
            first = false;
        }
        journal.Save();
    }
    sdk::purchases::LocalStore store(dir, {{"diamond", {0.99, "Diamonds", true}}});
    (void)store.PendingTransactions();
    return 0;
}
