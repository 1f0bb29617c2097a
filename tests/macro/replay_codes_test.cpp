// Every replayable code: the log line a command writes, replayed on fresh
// state, writes the same line again.
#include "macro/macro_runner.h"

#include "draw/draw_window.h"

#include "macro_fixture.h"

#include <algorithm>

namespace vanzo {
namespace {

// Each parameter is one test: a command line, or a setup and a command line joined by a bar. The
// runs use their own Fresh state instead of the session that MacroTest holds, so that both start
// from the same objects.
class ReplayCodesTest : public MacroTest, public ::testing::WithParamInterface<const char*> {
protected:
    // A fresh set of objects, one of each kind, each numbered 1.
    void Populate() {
        AddNetwork(5);
        AddPartition(5);
        AddPermutation(5);
        AddCluster();
        AddHierarchy();
        AddVector(5);
    }
    // Carries out the line on fresh state (after the setup line, when one
    // is given); returns the log's last line.
    std::string RunOnFreshState(const std::string& setup, const std::string& line,
                                const std::string& logName) {
        // The state is held in a member because the test reads its dialog messages after this
        // function has returned. A second call replaces the state of the first.
        fresh = std::make_unique<Fresh>(Path(logName));
        // One object of each kind exists before a line runs, so number 1 can be named as a source
        // and the next object of a kind gets number 2.
        fresh->Populate();
        // Setup lines are separated by "\n".
        for (std::size_t at = 0; at < setup.size();) {
            // Without a further line break find returns npos, and min turns that into the end of
            // the text. For "a\nb" the pieces are [0,1) and [2,3); then at becomes 4, past the
            // size of 3, and the loop ends. An empty setup runs nothing.
            const std::size_t end = std::min(setup.find('\n', at), setup.size());
            const std::string one = setup.substr(at, end - at);
            // Setup lines still carry the folder placeholder, so it is replaced here. The main
            // line arrives with its folder in place: the test has replaced it, or it was read back
            // from a log.
            EXPECT_TRUE(RunMacro(fresh->ctx, "", RoleOffsets{}, Placed(one))) << one;
            at = end + 1;
        }
        EXPECT_TRUE(RunMacro(fresh->ctx, "", RoleOffsets{}, line)) << line;
        std::vector<std::string> body;
        // Blank lines and lines starting with % are not commands and are skipped. The emptiness
        // test has to come before the look at the first character.
        for (std::string& l : ReadLines(Path(logName)))
            if (!l.empty() && l[0] != '%')
                body.push_back(l);
        // Setup lines are logged too, and one command can log more than one line, as INFONET does
        // with a P 1 SELECT ahead of its own. The last line is therefore the one to compare. A log
        // without commands gives an empty string, which the test rejects.
        return body.empty() ? std::string() : body.back();
    }
    // "{dir}" stands for the scratch folder.
    std::string Placed(std::string line) const {
        // Replaces the first placeholder only, so a line can name one path in the scratch folder.
        // The 5 is the length of "{dir}"; a line without it comes back unchanged.
        const std::size_t at = line.find("{dir}");
        if (at != std::string::npos)
            line.replace(at, 5, folder);
        return line;
    }

    // A complete session with its dialogs, report, selectors and draw window, independent of any
    // other. Two of them can run the same line without seeing each other's objects or object
    // numbers.
    struct Fresh {
        explicit Fresh(const std::string& log) {
            // Each state writes to the log file named by the caller, so the first and the second
            // run can be read separately.
            s.LogFileName = log;
            // The session gets plain pointers to members of this struct. The constructor body runs
            // after all members are built, so their addresses are valid here.
            s.dialogs = &dialogs;
            s.Report = &report;
            InstallFrameHooks(s);
            ctx.selectors = window.Selectors();
            ctx.services.DrawWindow = &draw;
        }
        void Populate() {
            NewCurrentNetwork(s, 5, 0);
            AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 5, true);
            // Permutations use the same node type and function as partitions. They are told apart
            // by the list, the current pointer and the last argument, true for a partition and
            // false for a permutation.
            AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 5, false);
            NewCluster(s, s.ClusterList, s.CurrentCluster);
            NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
            NewVector(s, s.VectorList, s.CurrentVector, 5);
        }
        // The session is declared first because the report, the context and the draw window are
        // constructed from it. Members are destroyed in reverse order, so it also outlives them.
        Session s;
        ScriptedDialogs dialogs;
        TForm4 report{s};
        SelectorWindow window;
        MacroContext ctx{s};
        TForm8 draw{s};
    };
    std::unique_ptr<Fresh> fresh;
};

// Tests that logging has settled: the line logged by the first run must log itself when it is
// replayed. The first run may still rewrite its input. With five vertices, "N 2 EMPTYNET N" is
// logged with the size (5) in place of N, and that form must then stay the same.
TEST_P(ReplayCodesTest, LoggedLineReplaysToItself) {
    // "setup|line": the setup line makes what the line needs (a file to read).
    const std::string param = GetParam();
    // The first bar separates setup from line, so a setup cannot contain one. Several setup
    // commands are joined by line breaks instead. Without a bar the whole parameter is the line
    // and the setup is empty.
    const std::size_t bar = param.find('|');
    const std::string setup = bar == std::string::npos ? "" : param.substr(0, bar);
    const std::string line = Placed(bar == std::string::npos ? param : param.substr(bar + 1));
    // The two runs write different logs, so a line left by the first cannot be taken for the
    // output of the second.
    const std::string first = RunOnFreshState(setup, line, "first.log");
    // Stops here when nothing was logged, since two empty results would compare equal and hide the
    // failure.
    ASSERT_FALSE(first.empty()) << line;
    // The setup is run again because the second state starts without the objects and members the
    // first setup made. The logged line already contains the real folder and needs no replacement.
    const std::string again = RunOnFreshState(setup, first, "again.log");
    EXPECT_EQ(again, first);
    // A message box counts as a failure even when the logged lines agree. The messages read here
    // are those of the second run, whose state is the one still held.
    for (const std::string& text : fresh->dialogs.MessageTexts())
        ADD_FAILURE() << text;
}

// The leading letter and number name the object a line makes or changes, the numbers after the
// code its sources. "N 2 REMARC 1" would make network 2 from network 1, while "N 1 REMARC 1" works
// on network 1 itself. Only the logged lines are compared, never the objects, so commands with
// random results can be listed too. Setups supply what the fresh objects lack: a line between
// vertices, a member of the empty cluster, a second permutation or a file to read.
INSTANTIATE_TEST_SUITE_P(
    AllCodes, ReplayCodesTest,
    ::testing::Values(
        "N 1 NETNAME Energy &#38; flow", "N 1 DN", "N 1 DN1", "C 1 DC", "C 1 DC1", "C 1 PUT 2 3",
        "C 1 CLUNAME caf&#233;", "P 1 DP", "P 1 DP1", "P 1 PUT 2 3", "P 1 PERNAME order",
        "P 1 SELECT", "P 1 SELECT2", "S 1 DS", "S 1 DS1", "S 1 CLSNAME core", "S 2 MCLS 1 [0]",
        "S 2 VECCLSLOWER 1 -0.5", "S 2 VECCLSHIGHER 1 -0.5", "S 2 HIECLS 1 [Root] (5)",
        "S 2 EMPTYCLS (0)", "S 2 COMCLS (5)", "S 2 RANDOMCLS 5 (3)", "S 1 ADDCLS 4",
        "S 1 ADDCLSP 2", "S 1 WS \"{dir}/s.cls\"|S 1 DELCLS 3", "H 1 DH", "H 1 DH1",
        "H 1 HIENAME tree", "H 1 CHTYPE [Root,2]", "H 1 CHNAME [Root,New &#38; old]",
        "H 1 CHNAME [Root,x]|H 1 CHNAME [x,Cluster 12]", "V 1 DV", "V 1 DV1", "V 1 PUT 2 -7",
        "V 1 VECNAME weights", "C 1 WC \"{dir}/p.clu\"",
        "C 1 WC \"{dir}/p.clu\"|C 2 RDC \"{dir}/p.clu\"", "P 1 WP \"{dir}/p.per\"",
        "P 1 WP \"{dir}/p.per\"|P 2 RDP \"{dir}/p.per\"", "S 1 WS \"{dir}/s.cls\"",
        "S 1 WS \"{dir}/s.cls\"|S 2 RDS \"{dir}/s.cls\"", "H 1 WH \"{dir}/h.hie\"",
        "H 1 WH \"{dir}/h.hie\"|H 2 RDH \"{dir}/h.hie\"", "V 1 WV \"{dir}/v.vec\" 0",
        "V 1 WV \"{dir}/v.vec\" 0|V 2 RDV \"{dir}/v.vec\"", "H 2 MHIE 1 1 (5)",
        "H 2 MHIEUP 1 2 (5)", "H 2 MHIEDN 1 1 (5)", "H 1 MHIE 1 1|C 2 HIEPAR 2",
        "H 1 MHIE 1 1|P 2 HIEPERM 2", "N 1 WN \"{dir}/n.net\" 0 (5)",
        "N 1 WN \"{dir}/n.net\" 1|N 2 RDN \"{dir}/n.net\"", "N 1 WTABNET \"{dir}/n.txt\" 13 0 (5)",
        "C 1 WTABCLUVEC \"{dir}/c.txt\" -1 0 2 2 1", "V 1 WTABCLUVEC \"{dir}/v.txt\" 0 2 1 4 0",
        "N 1 INFONET 1 -3 2 (5)", "C 1 INFOCLU1 1 1 2 1 1 (5)", "C 1 INFOCLU2 1 0 1 2 (5)",
        "H 1 INFOHIE 1 1 (0)", "S 1 ADDCLS 4|S 1 INFOCLS 1 (1)", "P 1 INFOVERTEXID 1 (5)",
        "V 1 PUT 2 3|V 1 INFOVEC1 1 1  -2 1 #2", "V 1 PUT 2 3|V 1 INFOVEC2 1 0 1 1.5",
        "V 1 PUT 2 3|C 2 MAKEVECPAR 1 [#3] (5)", "V 1 PUT 2 -3|C 2 MAKEVECPAR 1 [-1.5 2] (5)",
        "V 1 PUT 2 -3|C 2 MAKEVECPARSTEP 1 [-1.5, 0.5] (5)", "N 1 NETINDICES 1 (5)",
        "N 1 NETINDICES1 1 (5)", "N 2 NCOPY 1 [2]  (7)", "E 1 ADDA [2,1]|N 1 TRAN 1 (5)",
        "E 1 ADDA [2,1]|N 2 TRAN 1 (5)", "N 2 TRAN2M 1 (5)", "E 1 ADDE [1,2]|N 2 ETOA 1 (5)",
        "E 1 ADDA [1,2]|N 1 ATOE 1 (5)", "E 1 ADDE [1,2]|N 2 REMEDG 1 (5)", "N 1 REMARC 1 (5)",
        "E 1 ADDA [1,2]|N 2 REMUPPER 1 (5)", "N 1 REMLOWER 1 (5)", "N 2 REMLINL 1 -0.5000 (5)",
        "N 1 REMLINH 1 2.0000 (5)", "N 2 REMLININT 1 -1.0000 2.5000 (5)", "N 1 SIMPLS 1 (5)",
        "N 1 SIMPLSINGLE 1 (5)", "E 1 ADDA [1,1]|N 2 DLOOPS 1 (5)",
        "E 1 ADDA [1,2]|N 2 BATOESUM 1 (5)", "E 1 ADDA [1,2]|N 2 BATOAMAX 1 (5)",
        "N 1 BATOEMIN 1 (5)", "E 1 ADDA [1,2]|N 1 SORTLINE 1 (5)",
        "E 1 ADDA [1,2]|N 2 SORTLINEASC 1 (5)", "N 1 SORTLINEDESC 1 (5)",
        "E 1 ADDA [1,2]|N 2 SORTLINEVALVERTEXASC 1 (5)", "N 1 SORTLINEVALVERTEXDESC 1 (5)",
        "E 1 ADDA [1,2]|N 2 RANKARCS 1 2 (5)", "E 1 ADDA [1,2]|N 2 VALTOLAB 1 (5)",
        "N 1 DEFAULTLAB 1 (5)", "E 1 ADDA [1,2]|N 1 INFOMULNET 1 1 (5)",
        "E 1 ADDA [1,2]|N 2 MULLINVAL 1 by -2.0000 1 (5)", "N 1 DIVLINVAL 1 by 4.0000 0 (5)",
        "N 2 ADDLINVAL 1 1.5000 1 (5)", "N 1 MINCONSTLINVAL 1 0.0000 0 (5)",
        "N 2 MAXCONSTLINVAL 1 3.0000 1 (5)", "E 1 ADDA [1,2]|N 2 POWERLINVAL 1 to 0.5000 1 (5)",
        "N 1 ABSLINVAL 1 0 (5)", "N 1 SETLINEVAL1 1 0 (5)", "N 2 SETLINEVALSIGNED1 1 1 (5)",
        "N 1 ABSSQRTLINVAL 1 0 (5)", "N 2 TRUNCLINVAL 1 1 (5)",
        "E 1 ADDA [1,2]|N 2 EXPLINVAL 1 1 (5)", "E 1 ADDA [1,2]|N 1 LNLINVAL 1 0 (5)",
        "E 1 ADDA [1,2]|N 2 NORSUMLINVAL 1 1 (5)", "E 1 ADDA [1,2]|N 1 NORMAXLINVAL 1 0 (5)",
        "N 2 DEFAULTLAB 1 (5)", "C 2 DEFAULTVERTPART 1 5 (5)",
        "E 1 ADDA [1,2]|N 1 REMLINVALVERT 1 1 2 1 (5)", "E 1 ADDE [1,2] (5)", "E 1 ADDA [2,1] (5)",
        "E 1 ADDE [1,2]|E 1 DELE [1,2,1,1.00000] (5)", "E 1 DELA [2,1,1,1.00000]",
        "E 1 ADDA [1,2]|E 1 CHVALA [1,2,1, 1.00000, -2.00000] (5)", "E 1 CHVALE [1,2,1 1 2]",
        "E 1 CHRNUMA [1,2,1, 1.00000, 3] (5)", "E 1 ADDE [1,2]|E 1 CHRNUME [1,2,1 1.00000 3]",
        "E 1 CIRCULAR", "E 1 CIRCULAR|E 1 NORMLAYOUT1", "E 1 CIRCULAR|E 1 NORMLAYOUT2",
        "E 1 CIRCULAR|E 1 NORMLAYOUT2D", "E 1 RESIZELAYOUT 2.000 0.500 1.000",
        "E 1 TRANSLATELAYOUT -0.100 0.200 0.000", "E 1 REFLECTYAXIS", "E 1 SETZTO05",
        "E 1 CIRCULAR|E 1 ROTATELAYOUT -90.000", "E 1 CIRCULAR|E 1 RESIZECLUSTER 1 0.50000",
        "E 1 CIRCULAR|E 1 FISHEYECART 3.00000 0.50000 0.50000",
        "E 1 CIRCULAR|E 1 FISHEYEPOLAR 2.00000 0.40000 0.60000", "E 1 ADDE [1,2]|E 1 KAMADA",
        "E 1 ADDE [1,2]|E 1 FRUCHT", "E 1 ADDE [1,2]|E 1 FRUCHT3D", "E 1 ADDE [1,2]|E 1 KAMADACOMP",
        "E 1 ADDE [1,2]|E 1 KAMADAINSIDE 1", "E 1 ADDE [1,2]|E 1 MDS2D 3",
        "E 1 ADDE [1,2]|E 1 MDS3D 4", "E 1 LAYERSNY 1", "E 1 LAYERSRZ 1", "E 1 RANDOMCIRCULAR",
        "E 1 PARTCIRCULAR 1", "E 1 PARTCIRCCONC 1", "E 1 TILE",
        "E 1 ADDA [1,2]|N 2 SHR 1 1 [1 ,0,1] (5)", "N 2 SHR 1 1 [-3 ,0,2] (5)",
        "N 2 SHR 1 1 [-10  0.250,0,1] (5)", "N 2 SHRID 1 [1 ,0,2] (5)",
        "E 1 ADDE [1,2]|N 2 SHRH 1 1 [2] (5)", "N 2 SHRH 1 1 [-10  0.500] (5)",
        "E 1 ADDE [1,2]|N 2 REMLINCLU 1 1 [0] 1 (5)", "N 1 REMBETWCLU 1 1 0 (5)",
        "E 1 ADDA [1,2]|N 2 REMBTW2CLUA 1 1  [0,-1,1] (5)", "N 2 REMBTW2CLUE 1 1  [0,0,1] (5)",
        "E 1 ADDE [1,2]|N 2 ETOAINC 1 1 1 (5)", "N 1 ETOADEC 1 1 0 DEL (5)",
        "E 1 ADDA [1,2]|N 2 FUSE 1 1 (5)", "N 2 ADDNET 1 1 (10)",
        "E 1 ADDA [1,2]|N 2 INTERSECT 1 1 3 (5)", "N 2 DIFFERENCE 1 1 (5)",
        "E 1 ADDE [1,2]|N 2 CROSSINTERSECT 1 1 8 (5)", "N 2 CROSSDIFFERENCE 1 1 (5)",
        "E 1 ADDA [1,2]|N 2 INCIDENCE2MODE 1 (6)", "E 1 ADDE [1,2]|N 2 1MODE2MODE 1 (10)",
        "N 2 1MODE2MODE 1 (10)|N 3 2MODE1MODE 2 (5)",
        "N 2 1MODE2MODE 1 (10)|N 3 2MODE1MODESIMPLE 2 1 (10)",
        "E 1 ADDA [1,2]|N 2 ADDSS 1 [-2.500]  (7)", "E 1 ADDA [1,1]|N 2 LOOPSTODUPLICATES 1 1 (6)",
        "E 1 ADDA [1,2]|N 2 ADDSIBL0 1 (5)", "E 1 ADDA [1,2]|N 2 ADDSIBL1 1 (5)",
        "E 1 ADDA [1,2]|N 2 DEGRED 1 [2,1,0,1] (0)", "N 1 DEGRED 1 [0,2,1,0] (5)",
        "S 1 ADDCLS 4|N 2 DEGREDCLS 1 1 [1,1,0,1] (4)", "E 1 ADDE [1,2]|N 2 REDB 1  (2)",
        "E 1 ADDA [1,2]|N 2 MCCABE 1 1 (2)", "E 1 ADDE [1,2]|N 2 RED 1 (0)",
        "N 2 HIERNET 1 [1] (1)", "N 2 HIERNETUL 1 1 [1] (1)",
        "N 2 SHR 1 1 [1 ,0,2] (5)|N 3 SHRCOORC 2 1 1 0 (5)",
        "N 2 SHRH 1 1 [1] (5)|N 3 SHRCOORH 2 1 1 (5)", "C 2 CONSTANTC 3 (5)", "C 2 NULLC (5)",
        "C 2 IDPART (5)", "C 2 RANDOMC 2 (5)", "C 2 RANDOMC2M 2 3 1 2 (5)", "C 2 BIN 1 [1-*] (5)",
        "C 2 FUSECL 1 0 [2,5] (5)", "C 2 CAN 1 [0] (5)", "C 2 CAN 1 [1] (5)", "C 2 CANDECR 1 (5)",
        "P 2 MPER 1 (5)", "P 2 IDPERM 1 (5)", "P 2 RNDP  (5)", "P 2 RNDP2M [2] (5)",
        "P 2 IDPERM 1 (5)|P 3 INVPERM 2 (5)", "P 2 IDPERM 1 (5)|P 3 MIRRORPERM 2 (5)",
        "P 2 IDPERM 1 (5)|C 2 MAKEPERMPAR 2 [2] (5)", "P 2 IDPERM 1 (5)|C 2 ORBITS 2 (5)",
        "C 2 EXTP 1 1 [0] (5)", "C 2 ADDP 1 1 (5)", "C 2 MINP 1 1 (5)", "C 2 MAXP 1 1 (5)",
        "C 2 INTERSECTP 1 1 (5)", "C 2 FUSEP 1 1 (10)", "C 2 EXPP 1 1 0 (5)",
        "C 2 EXPPEXT 1 1 1 [0] (5)", "C 2 COVERWITHP 1 1 3 (5)", "C 2 MERGEP 1 1 1 (5)",
        "C 2 FUNCCOMPPARTPART 1 1 (5)", "P 2 IDPERM 1 (5)|P 3 FUSEPERM 2 2 (10)",
        "P 2 IDPERM 1 (5)|P 3 FUNCCOMPPERMPERM 2 2 (5)", "C 2 REORPART 1 1 (5)",
        "C 2 FUNCCOMPPARTPERM 1 1 (5)", "C 2 FUNCCOMPPERMPART 1 1 (5)",
        "C 2 IDPART (5)|C 1 INFO2CLU1 1 2 (5)", "C 2 IDPART (5)|C 1 INFO2CLU2 1 2 (5)",
        "P 2 MKPERMOX 1 [0] (5)", "P 2 PERADJMOX 1 1 [0] (5)", "C 2 MAKEIDPAR 1 (5)",
        "C 2 IDPART (5)|P 2 MVERTID 2 (5)", "P 2 IDPERM 1 (5)|C 2 EXPANDID2PART 2 5 (5)",
        "C 2 MPAR 1 (5)", "C 2 BINCLS 1 1 (5)", "S 1 ADDCLS 4|S 2 CLSADJ 1 1 [0] (5)",
        "C 2 IDPART (5)|S 2 CLREPR 2 (5)", "P 2 IDPERM 1 (5)|C 2 COLORN 1 2 (5)",
        "P 2 IDPERM 1 (5)|C 2 COLORE 1 2 1 (5)", "P 2 NUMBCD 1 (5)",
        "E 1 ADDA [1,2]|P 2 BECKER 1 (5)", "V 2 EXTV 1 1 [0] (5)", "V 2 SHRV 1 1 [0,1] (5)",
        "V 2 SHRV 1 1 [2,5] (5)", "V 2 MVEC 1 (5)", "P 2 IDPERM 1 (5)|V 2 MAKEPERMVEC 2 (5)",
        "V 2 FUNCCOMPPARTVECT 1 1 (5)", "P 2 IDPERM 1 (5)|V 2 FUNCCOMPPERMVECT 2 1 (5)",
        "C 2 MAKETRUNCPAR 1 (5)", "P 2 MAKEVECPERM 1 (5)", "C 2 INFPAR 1 (0)",
        "C 2 INFPARVEC 1 1 (0)", "P 1 WDEFLPMOX \"{dir}/ids.net\" (5)", "N 2 EMPTYNET (3)",
        "N 2 EMPTYNET N", "N 2 COMPLETEDIRNET (4)", "N 2 COMPLETEUNDIRNET N",
        "N 2 RNDNS  [1,3] (100)", "N 2 RNDNF [0,2] (10)", "N 2 RNDNFS [12] (4)",
        "N 2 RNDNFF [30] N", "N 2 ERDREN  [100, 4.000, 1, 0] (100)",
        "N 2 ERDREN  [60, 2.500, 5, 20] (60)", "N 2 SMALLWORLD [100, 2, 0.500] (100)",
        "N 2 SCALEF  [2 1 200 999999999 5 4.00000 0.20000 0.30000 0.30000] (200)",
        "N 2 SCALEF  [3 2 150 999999999 3 2.00000 0.50000 0.00000 0.40000] (150)",
        "C 1 PUT 2 3|N 2 RNDNP 1 1 FALSE (5)", "C 1 PUT 2 2|N 2 RNDNPUN 1 (5)",
        "C 1 PUT 2 3|N 2 RNDNPINOUT 1 1 (5)", "N 2 PART2MODENET 1 1 1 (6)",
        "N 1 DN|N 1 PART2MODE 1 0 (6)", "E 1 ADDE [1,2]|N 2 PREPRINT 1 (7)", "C 2 PETRI 1 1 (5)",
        "H 2 PETRIH 1 1 [0] (0)", "C 2 COMP 1 [1] [1] (5)", "C 2 COMP 1 [2] [3] (5)",
        "C 2 COMPPER 1 [2] (5)", "C 2 DEGC 1 [1] (5)", "V 2 DEGV 1 [2] (5)", "C 2 CORE 1 [0] (5)",
        "V 2 BETWEEN 1 (5)", "V 2 CLOSE 1 [1] (5)", "V 4 INFLDOM 1 [3,0] (5)",
        "V 4 INFLDOM 1 [0,2] (5)", "V 2 CENTERS 1 w u", "E 1 ADDE [1,2]|V 2 CENTERS 1 u w",
        "V 2 LAPLACE 1 [0] (5)", "E 1 ADDE [1,2]|V 3 CLUSTCOEFF 1 (5)",
        "E 1 ADDA [1,2]|V 3 CLUSTC2 1 (5)", "E 1 ADDA [1,2]|V 2 STRHOLES 1 (5)",
        "E 1 ADDA [1,2]|V 2 BROKERAGE 1 1 (5)", "E 1 ADDA [1,2]|N 1 TRIADS 1 1 (5)",
        "N 1 TRIADS 1 2 (5)", "E 1 ADDA [1,2]|C 2 HUBSAUTH 1 [1,2,6,0] (5)",
        "C 2 HUBSAUTH 1 [2,2,4,1] (5)", "N 2 PART2MODENET 1 1 1 (6)|C 2 IMPVERT 2 [1,1,6] (6)",
        "C 2 VALCORES 1 0.5000 1.0000 max [2] (5)", "E 1 ADDA [1,2]|C 2 DEP 1 (5)",
        "C 2 SELSOURCES 1 (5)", "C 2 SELSINKS 1 (5)", "E 1 ADDA [1,2]|P 2 TOPSORT 1 (5)",
        "N 2 EXT 1 1 [0] 1 (5)", "N 1 EXT 1 1 [1-3] 0 (0)", "N 2 EXTNETALL 1 1 [0-2] (5)",
        "N 2 EXT2M 1 1 [0] [0] (10)", "N 2 REMVERT 1 [2,4] 1 (3)", "N 1 REMVERT 1 [1] 0 (4)",
        "S 1 ADDCLS 4|N 2 EXTS 1 1 1 (1)", "S 1 ADDCLS 4|N 1 EXTS 1 1 0 (1)",
        "P 1 TOPSORT 1 (5)|N 2 REOR 1 2 (5)"));

// Each setup joins vertices 1 and 2, the same pair that the path lines name first in their
// brackets. The fresh network gives the result number 2.
INSTANTIATE_TEST_SUITE_P(PathCodes, ReplayCodesTest,
                         ::testing::Values("E 1 ADDA [1,2]|N 2 SHP1N 1 [1,2] (2)",
                                           "E 1 ADDA [1,2]|N 2 SHPLC 1 [1,2] (2)",
                                           "E 1 ADDA [1,2]|N 2 SHPA1C 1 [1,2,0.0000] (2)",
                                           "E 1 ADDA [1,2]|N 2 SHPALN 1 [1,2,3.0000] (2)"));

// Setups that make a second object let the line name two different sources: MATCHVERTEXLABELS
// reads networks 1 and 2, the latter with 3 vertices instead of 5. The clusters start empty, so
// lines that work on a cluster first put a vertex into it.
INSTANTIATE_TEST_SUITE_P(
    IndexCodes, ReplayCodesTest,
    ::testing::Values("C 2 LEADERC 1 1 (5)", "N 2 EMPTYNET (3)|C 2 MATCHVERTEXLABELS 1 2 (5)",
                      "S 1 ADDCLS 4|V 2 DEGCOL 1 1 1 [2] (5)",
                      "C 2 CONSTANTC 3 (5)|V 2 INTEXTMIN 1 2 (3)",
                      "C 2 CONSTANTC 3 (5)|V 2 INTEXTMAX 1 2 (3)", "V 2 INFOMORALE 1 1 (1)",
                      "E 1 ADDE [1,2]|N 1 INFOEIINDEXU 1 1 (5)",
                      "E 1 ADDE [1,2]|N 1 SIGNEDINFOEIINDEXW 1 1 (5)",
                      "S 1 ADDCLS 4|N 2 DISS 1 1 [2 2 FALSE TRUE FALSE FALSE 1] (5)",
                      "N 1 DISSIMLINE 1 [1 0 TRUE FALSE 1 0] (5)",
                      "E 1 ADDA [1,2]|N 2 DISSIMLINE 1 [6 2 FALSE TRUE 2 1] (5)",
                      "S 1 ADDCLS 1|N 2 DISSVEC 1 1 [9,1] (5)", "E 1 ADDA [1,2]|C 2 GENLAYER 1 (5)",
                      "E 1 ADDA [1,2]|C 2 GENERATION 1 (5)", "E 1 ADDA [1,2]|C 2 REFLAY 1 1 (5)"));

// Hierarchical clustering: a file name with a folder and a blank replays
// as it was logged.
INSTANTIATE_TEST_SUITE_P(
    ClusteringCodes, ReplayCodesTest,
    ::testing::Values("E 1 ADDE [1,2]|H 2 HIERCLEPS 1 5 1 {dir}/tree.eps (5)",
                      "H 2 HIERCLEPS 1 1 0.50 0.50 0.00 0.00 2 {dir}/a tree.eps (5)",
                      "E 1 ADDE [1,2]|H 2 SYMACIKL 1 (5)",
                      "H 2 HIERCLEPS 1 5 1 {dir}/t.eps (5)|"
                      "H 2 HIERDENDROEPS 1 \"{dir}/d.eps\" 2 (5)",
                      "E 1 ADDE [1,2]|C 2 RELCONSTRAINT 1 [2 3] (5)",
                      "E 1 ADDA [1,2]|C 2 RELCONSTRAINT 1 [3 1] (5)", "C 2 CRCTHRES 1 1 0.5000 (3)",
                      "C 2 CRCNUM 1 2 (3)", "H 2 CRCHIER 1 1 4 (3)"));

// Matrix pictures: the vertex matrix in its three orders and the cluster
// block matrix; a name without extension is logged with ".eps".
INSTANTIATE_TEST_SUITE_P(MatrixCodes, ReplayCodesTest,
                         ::testing::Values("E 1 MATRIXEPS 0 0 1 \"{dir}/m.eps\"",
                                           "E 1 MATRIXEPS 0 4 2 \"{dir}/m\"",
                                           "P 2 IDPERM 1 (5)|E 1 MATRIXEPS 2 0 1 \"{dir}/m.eps\"",
                                           "P 2 IDPERM 1 (5)|E 1 MATRIXEPS 2 1 2 \"{dir}/p.eps\"",
                                           "E 1 MATRIXCLUEPS 1 0 0 1 2 \"{dir}/b.eps\"",
                                           "E 1 MATRIXCLUEPS 1 3 2 2 1 \"{dir}/b\""));

// RINGS3 and NEIG appear with different option values, and RINGS3 both with a new network as its
// result and with network 1 itself, because the logged line is built from these choices.
INSTANTIATE_TEST_SUITE_P(
    DistanceCodes, ReplayCodesTest,
    ::testing::Values("E 1 ADDE [1,2]|N 1 DIAMETER 1 (5)", "E 1 ADDA [1,2]|N 3 GEODES 1 (5)",
                      "E 1 ADDE [1,2]|N 2 RINGS3 1 [5,1] (5)",
                      "E 1 ADDA [1,2]|N 1 RINGS3 1 [3,0] (5)", "N 2 RINGS4 1 [7,1] (5)",
                      "E 1 ADDA [1,2]|N 2 RINGS4 1 [2,1] (5)",
                      "E 1 ADDE [1,2]|N 2 PATHFINDER 1 0.00000 (5)",
                      "E 1 ADDA [1,2]|N 2 PATHFINDER 1 2.50000 (5)",
                      "E 1 ADDE [1,2]|N 1 ASSORTDEG 1 0 1 (5)", "C 2 NEIG 1 [3,0,1] (5)",
                      "C 2 NEIG 1 [1,2,2] (5)", "S 1 ADDCLS 4|C 2 NEIS 1 1 [0,2] (5)",
                      "S 1 ADDCLS 4|V 2 NEIS 1 1 [1,0] (5)"));
// Networks with vectors, partitions from networks, networks changed by
// vectors and scalars, seriation and clumping.
INSTANTIATE_TEST_SUITE_P(
    NetworkVectorCodes, ReplayCodesTest,
    ::testing::Values(
        "E 1 ADDA [1,2]|V 2 VECSUM 1 1 [0] TRUE (5)", "V 2 VECSUM 1 1 [2] FALSE (5)",
        "E 1 ADDE [1,2]|V 2 VECMIN 1 1 [1] FALSE (5)", "V 2 VECMAX 1 1 [2] TRUE (5)",
        "E 1 ADDA [1,2]|V 2 LINESUM 1 [1] (5)", "V 2 LINEMIN 1 [0] (5)",
        "E 1 ADDA [1,1]|V 2 LINEMAX 1 [2] (5)", "E 1 ADDA [3,3]|V 2 GETLOOPS 1 (5)",
        "V 2 GETCOORD 1 [3] (5)", "V 2 GETALLCOORD 1 (5)", "V 2 NETVEC 1 1 [2] (5)",
        "P 2 IDPERM 1 (5)|V 2 HARMFUNC 1 1 2 1 [2] TRUE FALSE (5)",
        "E 1 ADDE [1,2]|V 1 ASSORTVEC 1 1 1 (5)", "S 1 ADDCLS 4|C 2 DIFFUS 1 1 1 (5)",
        "E 1 ADDA [1,2]|C 2 GREEDY 1 1 [1,2] (5)", "C 2 INFLUENCE 1 1 [0] (5)",
        "E 1 ADDE [1,2]|C 2 REFINE 1 1 [1] (5)", "E 1 ADDE [1,2]|C 2 PCLIQUES 1  [2, 0.50] (5)",
        "C 2 PCLIQUES 1  [1, 0.25] (5)", "C 2 NAMEC 1 (5)", "C 2 SHAPEC 1 (5)",
        "C 2 REGEXPC 1 ^v[2-4] (5)", "N 2 PART2MODENET 1 1 1 (6)|C 2 TWOMODEC 2 (6)",
        "E 1 ADDA [1,2]|C 2 BOWTIE 1 (5)", "P 2 IDPERM 1 (5)|P 3 RENUM 1 2 [50] (5)",
        "P 2 IDPERM 1 (5)|P 3 RENUMW 1 2 [5] (5)", "N 2 PUTCOORD 1 1 [1,1] (5)",
        "N 1 PUTCOORD 1 1 [7,0] (5)", "V 1 PUT 2 3|N 2 PUTLOOPSE 1 1 1 (5)",
        "E 1 ADDE [1,2]|N 2 VECNET1 1 1 (5)", "N 2 VEC2MROW 1 (6)|N 3 VEC2MNET0 1 2 (6)",
        "E 1 ADDE [1,2]|N 1 NETVECT 1 1 1 3 0 (5)",
        "C 2 IDPART (5)|N 2 REMLINCLUVLOWER 1 2 1 [1] (5)", "N 2 VEC2MROW 1 (6)",
        "N 2 VEC2MCOL 1 (6)", "V 2 SUMSCALAR 1 (1)|N 2 MULMATRIXSCALAR 1 2 1 (5)",
        "V 2 SUMSCALAR 1 (1)|N 1 DIVIDEMATRIXSCALAR 1 2 0 (5)",
        "V 2 SUMSCALAR 1 (1)|N 1 MAXMATRIXSCALAR 1 2 0 (5)",
        "E 1 VRML 1 1 0 \"{dir}/s.wrl\" 2.000 1.500",
        "E 1 X3D 1 1 0 0 0 \"{dir}/s.x3d\" 1.000 1.000", "E 1 MDLMOL 1 0 0 \"{dir}/m.mol\" 2.000",
        "E 1 MAGE 1 0 0 \"{dir}/k\" 3 1.000 -2 0", "E 1 MAGE 0 1 0 \"{dir}/r\" 1 0.500 1 2"));

// The flow lines between two vertices name the pair that the setup has joined. MAFLLN and MAFL1N
// take their vertices from cluster 1 instead, so their setup puts vertex 4 there and adds no line.
INSTANTIATE_TEST_SUITE_P(
    NumberingFlowDistanceCodes, ReplayCodesTest,
    ::testing::Values("P 2 NUMB 1 [1 1] (5)", "P 2 NUMB 1 [2 2] (5)", "P 2 RCM 1 1 (5)",
                      "P 2 RCM 1 0 (5)", "E 1 ADDE [1,2]|N 2 BIC 1 [2] (5)",
                      "E 1 ADDE [1,2]|N 1 BIC1 1 [3] (5)", "E 1 ADDA [1,2]|N 2 MAXFLN 1 [1,2] (2)",
                      "E 1 ADDE [1,2]|N 2 MAXF1C 1 [2,1] (2)", "S 1 ADDCLS 4|N 2 MAFLLN 1 1  (1)",
                      "S 1 ADDCLS 4|N 2 MAFL1N 1 1  (1)", "E 1 ADDA [1,2]|V 2 DISTRDISTALL 1 (5)",
                      "S 1 ADDCLS 4|V 2 DISTRDISTCLS 1 1 (5)"));

// The two path cluster lines need two setup commands, written with a line break between them: the
// first adds an arc from 1 to 2, the second puts vertex 2 into cluster 1. RunOnFreshState carries
// them out in that order before the line under test.
INSTANTIATE_TEST_SUITE_P(
    CitationCodes, ReplayCodesTest,
    ::testing::Values("E 1 ADDA [1,2]|V 4 CITSPC 1 0 1 (5)", "E 1 ADDA [1,2]|V 4 CITSPLC 1 1 0 (5)",
                      "E 1 ADDA [1,2]|V 4 CITSPNP 1 3 1 (5)", "V 4 CITSPC 1 2 0 (5)",
                      "E 1 ADDA [1,2]|V 2 PROBFLOW 1 1 (5)", "C 1 PUT 2 3|V 3 GENETIC 1 1 (5)",
                      "E 1 ADDA [1,2]|V 2 PCORE 1 7 (5)", "V 2 PCORE 1 3 (5)",
                      "E 1 ADDA [1,2]|N 4 CPM 1 L D (2)", "E 1 ADDA [1,2]|N 2 CPM 1 1 S (2)",
                      "E 1 ADDA [1,2]|N 2 GLOBALMAINPATH 1 1 (2)",
                      "E 1 ADDA [1,2]|N 2 LOCALMAINPATHF 1 0.00000 1 (2)",
                      "E 1 ADDA [1,2]|N 2 LOCALMAINPATHB 1 0.50000 0 (2)",
                      "E 1 ADDA [1,2]|N 2 LOCALKEYROUTE 1 [1] 0.00000 1 (2)",
                      "E 1 ADDA [1,2]|N 2 GLOBALKEYROUTE 1 [1] 1 (2)",
                      "E 1 ADDA [1,2]\nS 1 ADDCLS 2|N 2 LOCALPATHCLUSTER 1 1 0.10000 1 (2)",
                      "E 1 ADDA [1,2]\nS 1 ADDCLS 2|N 2 GLOBALPATHCLUSTER 1 1 0 (2)",
                      "E 1 ADDA [1,2]|C 2 ISLANDSLW2 1 [1,2,2] (5)",
                      "E 1 ADDA [1,2]|C 2 ISLANDSLW1 1 [1,5,1] (5)", "C 2 ISLANDSLW2 1 [2,3,0] (5)",
                      "E 1 ADDA [1,2]|C 2 ISLANDSVW1 1 1 [1,2] (5)", "C 2 CORE2M 1 1 1 (5)",
                      "C 2 CORE2MS 1 0.50 1.00 (5)", "N 1 CORE2MOVER 1 1 1 (5)",
                      "E 1 ADDA [1,2]|V 5 CORE2MBORDER 1 (4)"));

// CIRCULAR first gives the vertices a layout for the picture exports. WNAPPEND writes a network
// rather than a picture and runs on the fresh state without a setup.
INSTANTIATE_TEST_SUITE_P(PictureExportCodes, ReplayCodesTest,
                         ::testing::Values("E 1 CIRCULAR|E 1 EPS 0 0 0 0 0 \"{dir}/p.eps\"",
                                           "E 1 CIRCULAR|E 1 SVG 0 0 0 0 0 \"{dir}/p.svg\" 1 0",
                                           "E 1 CIRCULAR|E 1 SVG 0 0 0 0 0 \"{dir}/q.svg\" 2 0",
                                           "N 1 WNAPPEND \"{dir}/p.vnz\" 0 (5)"));

// 1MODE2MODE turns the 5 vertices of network 1 into a network of 5 + 5 = 10. It becomes network 2,
// so the products that follow read network 2 and, where they make a network, get number 3.
INSTANTIATE_TEST_SUITE_P(ProductCodes, ReplayCodesTest,
                         ::testing::Values("E 1 ADDE [1,2]|N 2 MULTIPLYNET 1 1 1 (5)",
                                           "E 1 ADDE [1,2]|V 2 MULTIPLYNETDIAG 1 1 (5)",
                                           "N 2 1MODE2MODE 1 (10)|N 3 MULTIPLYNET 2 2 21 (5)",
                                           "N 2 1MODE2MODE 1 (10)|N 3 MULTIPLYNET 2 2 22 (10)",
                                           "N 2 1MODE2MODE 1 (10)|V 2 MULTIPLYNETDIAG 2 2 (5)",
                                           "N 2 1MODE2MODE 1 (10)|N 3 AFFILMULT 2 TRUE FALSE 1 (5)",
                                           "N 2 1MODE2MODE 1 (10)|N 3 AFFILMULT 2 FALSE TRUE 3 (5)",
                                           "N 2 1MODE2MODE 1 (10)|N 3 AFFIL 2 FALSE TRUE TRUE (5)",
                                           "N 2 1MODE2MODE 1 (10)|N 3 AFFIL 2 TRUE TRUE FALSE (5)",
                                           "N 2 AFFILMRN 1 1 FALSE TRUE TRUE (5)"));

// The label of CHRELNUMLAB is written with character references, &#38; for an ampersand and &#233;
// for an accented e. The replay has to bring such a label back into the log in the same written
// form.
INSTANTIATE_TEST_SUITE_P(
    RelationCodes, ReplayCodesTest,
    ::testing::Values("E 1 ADDE [1,2]|N 2 MULTEXTR 1 [1] (5)", "N 1 MULTEXTR 1 [1-*] (5)",
                      "E 1 ADDE [1,2]|N 2 MULTSELR 1 [1] (5)", "N 1 MULTSELR 1 [2-*] (5)",
                      "E 1 ADDE [1,2]|N 2 CANONREL 1 0 (5)", "N 1 CANONREL 1 1 (5)",
                      "E 1 ADDE [1,2]|N 2 LINVALTORELNUML 1 (5)", "N 1 LINVALTORELNUMN 1 (5)",
                      "E 1 ADDE [1,2]|N 2 RELNUMTOLINVAL 1 (5)",
                      "E 1 ADDE [1,2]|N 2 CHRELNUMLAB 1 [1] 5 \"R&#38;D &#233;\"",
                      "E 1 ADDA [1,2]|N 2 PARTTOMRN 1 1 (5)", "N 2 PARTTOMRNIN 1 1 (5)",
                      "E 1 ADDA [1,2]|N 1 PARTTOMRNTE 1 1 (5)",
                      "E 1 ADDE [1,2]|N 2 MRNTO3MODE 1 (11)"));
// The three TIME codes are 13 characters long each. TIMEDIFPARVEC names a partition and a vector;
// an XXX stands in the place of PAR or VEC where the line has no such source, so the X characters
// belong to the code. Their setup adds time intervals to network 1 first.
INSTANTIATE_TEST_SUITE_P(
    TemporalCodes, ReplayCodesTest,
    ::testing::Values("N 1 ADDTIMEINT 1 1 1 (5)",
                      "N 1 ADDTIMEINT 1 1 1 (5)|N 1 WTIM \"{dir}/t.tim\" (5)",
                      "N 1 ADDTIMEINT 1 1 1 (5)|N 2 TIMEALLXXXXXX 1 [0,2,1] (5)",
                      "N 1 ADDTIMEINT 1 1 1 (5)|N 2 TIMEDIFPARVEC 1 1 1 [3,0,1] (5)",
                      "N 1 ADDTIMEINT 1 1 1 (5)|N 2 TIMEINTPARXXX 1 1 [0,4,1] (5)",
                      "E 1 ADDE [1,2]|N 1 INFOTEMPNET 1 0 (5)",
                      "E 1 ADDE [1,2]|N 1 INFOTEMPNET 1 7 (5)"));
// The one-mode balance lines that write partition 3 start from partition 2, made by their setup.
// The two-mode ones need two setup commands that fit together: network 2 gets 10 vertices, and the
// random partition is made for 5 + 5 of them. Both then carry number 2, as the line expects.
INSTANTIATE_TEST_SUITE_P(
    CommunityCodes, ReplayCodesTest,
    ::testing::Values("E 1 ADDE [1,2]|N 1 INFOMODULARITY 1 1 1.0000000000 0.500000 (5)",
                      "E 1 ADDE [1,2]|N 1 INFOVOSQUALITY 1 1 0.5000000000 (5)",
                      "E 1 ADDE [1,2]|C 2 MODULARITY 1 20 50 1 1.0000000000 0.500000 (5)",
                      "E 1 ADDE [1,2]|C 2 MODULARITYML 1 20 50 2 20 1.0000000000 0.250000 (5)",
                      "E 1 ADDE [1,2]|C 2 VOSSINGLE 1 1 50 1 1.0000000000 (5)",
                      "E 1 ADDE [1,2]|C 2 VOSML 1 20 50 1 3 2.0000000000 (5)",
                      "E 1 ADDE [1,2]|C 2 LABPROP 1 [999 100 0] (5)",
                      "E 1 ADDE [1,2]|C 2 LABPROPSIGNED 1 [3 100 2] (5)",
                      "E 1 ADDE [1,2]|C 2 LABPROPOPT 1 1 [999 100 1] (5)",
                      "E 1 ADDE [1,2]|C 2 LABPROPOPTSIGNED 1 1 [999 10 0] (5)",
                      "E 1 ADDE [1,2]|C 2 FLABPROP 1 100 (5)",
                      "E 1 ADDE [1,2]|C 2 FLABPROPSIGNED 1 100 (5)",
                      "E 1 ADDE [1,2]|C 2 FLABPROPOPT 1 1 100 (5)",
                      "E 1 ADDE [1,2]|C 2 FLABPROPOPTSIGNED 1 1 7 (5)",
                      "E 1 ADDE [1,2]|C 1 BALANCE 1 1 [0 0.500 0 1 0 0] (5)",
                      "C 2 CONSTANTC 1 5|C 3 BALANCE1M 1 2 [1 0.500 0 1 0 0.01000] (5)",
                      "C 2 CONSTANTC 1 5|C 3 BALANCE1P 1 2 [2 0.250 1 0 2 0.50000] (5)",
                      "C 2 CONSTANTC 1 5|C 3 BALANCE1M_PRE 1 2 [1 0.500 1 0 0 0.01000] (5)",
                      "N 2 1MODE2MODE 1 (10)\nC 2 RANDOMC2M 5 5 1 1 (10)|C 3 BALANCE2M 2 2 [1 "
                      "0.500 1 1 1 0.01000] (10)",
                      "N 2 1MODE2MODE 1 (10)\nC 2 RANDOMC2M 5 5 1 1 (10)|C 3 BALANCE2M_PRE 2 2 "
                      "[1 0.500 0 1 1 0.01000] (10)",
                      "P 2 RNDP (5)|P 3 TSP 1 2 [3,10000,1,10000,0] (5)",
                      "C 2 CONSTANTC 1 5|C 3 MORALE 1 2 [4 1 5 2] (5)"));

// Report commands make no objects, so the test looks at the lines they log and at the text in the
// report window. It also covers codes that are logged in a different form from the one given.
TEST_F(MacroTest, InfoLinesReplayTheirReports) {
    net1* n = AddNetwork(4);
    AddLine(s, *n, 1, 2, 1, 1, 3, false);
    clu1* p = AddPermutation(4);
    // Gives 4 3 2 1, which swaps 1 with 4 and 2 with 3. These two cycles are the two orbits looked
    // for in the report below.
    for (vint i = 1; i <= 4; ++i)
        p->p[static_cast<std::size_t>(i)] = 5 - i;
    AddVector(4)->p[2] = 1;
    // Only the first 7 characters of INFONET count; the sign stays.
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 1 INFONETX 1 -10 1 (4)"));
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 1 INFOLINERANK 1 1 2 (4)"));
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "P 1 INFOPERM 1 (4)"));
    // Without intervals the frequency table is left out ("#1").
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "V 1 INFOVEC2 1 5 -5"));
    EXPECT_EQ(s.LineBuffer, "#1");
    // INFONET, INFOLINERANK and INFOVEC1 each have the selection of permutation 1 logged ahead of
    // them; INFOPERM does not, as it names its permutation itself. INFONETX is logged under the
    // shorter code, and INFOVEC2 as INFOVEC1 with the #1 added at the end.
    EXPECT_EQ(LogBody(),
              (std::vector<std::string>{"P 1 SELECT", "N 1 INFONET 1 -10 1 (4)", "P 1 SELECT",
                                        "N 1 INFOLINERANK 1 1 2 (4)", "P 1 INFOPERM 1 (4)",
                                        "P 1 SELECT", "V 1 INFOVEC1 1 1  5 -5 #1"}));
    const std::vector<std::string>& lines = report.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), " Number of Orbits: 2"), lines.end());
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

// The question mark is a request for input only while MacroMode is on. The first run gets a
// threshold, the second is cancelled, and the third passes its threshold in the line.
TEST_F(MacroTest, ThresholdsWithAQuestionMarkAreAskedWhileAMacroPlays) {
    vec* v = AddVector(3);
    v->p[3] = 2;
    s.LineBuffer = "#3"; // left by an earlier line: not taken
    s.MacroMode = true;
    dialogs.AddAnswers({"1", "<cancel>"});
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 4 MAKEVECPAR 1 [?] (3)"));
    // The line asked for partition 4, but the new partition gets the next free number, 1. The log
    // records that number and the answer in place of the question mark.
    EXPECT_EQ(LogBody().back(), "C 1 MAKEVECPAR 1 [1] (3)");
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "C 4 MAKEVECPAR 1 [?] (3)"));
    // The cancelled run must not leave a half-made partition in the list, so the first one has no
    // successor.
    EXPECT_EQ(s.PartitionList->nasl, nullptr);
    // Outside MacroMode the text is taken as it stands.
    s.MacroMode = false;
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 4 MAKEVECPAR 1 [0.5] (3)"));
    EXPECT_EQ(LogBody().back(), "C 2 MAKEVECPAR 1 [0.5] (3)");
}

// The network has 3 vertices, the vector and the partition have 4. Both report lines must be
// refused, each with the message for its own kind of object.
TEST_F(MacroTest, InfoLinesNeedANetworkOfTheObjectsDimension) {
    AddNetwork(3);
    AddPartition(4);
    AddVector(4)->p[1] = 2;
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "V 1 INFOVEC1 1 1  0 1 #1"));
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "C 1 INFOCLU1 1 1 0 1 1 (4)"));
    // Each refusal, then the end of the run.
    const std::vector<std::string> messages = dialogs.MessageTexts();
    // Each refused line gives two messages, so the reasons stand at 0 and 2. The size is asserted
    // first because the lines below index the list.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "Network of same dimension as vector must be selected!");
    EXPECT_EQ(messages[2], "Network of same dimension as partition must be selected!");
}

// The permutation has 4 elements against 6 vertices, while the partition fits. The permutation is
// thus the sole reason for both refusals, also for COLORE, which checks all three sizes.
TEST_F(MacroTest, ColoringLinesNeedObjectsOfTheNetworksSize) {
    AddNetwork(6);
    AddPermutation(4);
    AddPartition(6);
    // Kept to show that a refused line leaves the current partition as it was, instead of
    // replacing it with a new one.
    const clu1* before = s.CurrentPartition;
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "C 2 COLORN 1 1 (6)"));
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "C 2 COLORE 1 1 1 (6)"));
    EXPECT_EQ(s.CurrentPartition, before); // no colouring made from a short permutation
    const std::vector<std::string> messages = dialogs.MessageTexts();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "Network and Permutation of equal size needed.");
    EXPECT_EQ(messages[2], "Network, Partition and Permutation of equal size needed.");
}

// The offset of 1 is added to the first object number, so a line written for network 1 renames
// network 2. The title is decoded for display, but the log keeps the character reference, with the
// shifted number and a single blank before the title.
TEST_F(MacroTest, RenameDecodesTheTitleAndLogsTheLineAsWritten) {
    AddNetwork(30);
    AddNetwork(30);
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{1}, "N 1 NETNAME   Energy &#38; flow"));
    EXPECT_EQ(s.NetworkList->nasl->vsebina, "2. Energy & flow (30)");
    EXPECT_EQ(LogBody().back(), "N 2 NETNAME Energy &#38; flow");
}

// A vector of dimension 1 shows its value in the title instead of its size. A fraction is written
// with six decimals and a whole number without any: 2.5 gives 2.500000, 3 gives 3.
TEST_F(MacroTest, ScalarRenameShowsTheValue) {
    vec* v = AddVector(1);
    v->p[1] = 2.5;
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "V 1 VECNAME Total"));
    EXPECT_EQ(v->vsebina, "1. Total (Scalar, 2.500000)");
    // Assigning the element does not touch the title; the rename below builds it again from the
    // new value.
    v->p[1] = 3;
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "V 1 VECNAME Total"));
    EXPECT_EQ(v->vsebina, "1. Total (Scalar, 3)");
}

TEST_F(MacroTest, PutOutsideTheDimensionChangesNothingButIsLogged) {
    vec* v = AddVector(10);
    // Elements are numbered from 1 to 10. Positions 0 and 11 are just outside and are passed over
    // without an error, while 10 is the last one that can be set.
    for (const char* line : {"V 1 PUT 0 7", "V 1 PUT 11 7", "V 1 PUT 10 -7"})
        EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, line));
    EXPECT_EQ(v->p[10], -7);
    // The two ignored lines are logged as well, so a replay of this log does the same three steps.
    EXPECT_EQ(LogBody().size(), 3u);
    clu1* c = AddPartition(4);
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 1 PUT 4 -3")); // the value has no sign
    EXPECT_EQ(c->p[4], 3);
}

// The limit itself is allowed: 1000 vertices against 1000 ask nothing, against 999 they do. A yes
// ends the run, which is why RunMacro returns false.
TEST_F(MacroTest, WarnStopsOnALargerNetworkWhenTheUserSaysYes) {
    AddNetwork(1000);
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 1 WARN 1000"));
    EXPECT_TRUE(dialogs.Records().empty());
    dialogs.AddAnswer("yes");
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "N 1 WARN 999"));
    EXPECT_EQ(dialogs.Records()[0].text, "Network has 1000 vertices. Stop macro execution?");
}

} // namespace
} // namespace vanzo

namespace vanzo {
namespace {

// Unlike the thresholds of MAKEVECPAR, a question mark in place of a file name is asked for with
// MacroMode off as well as on.
TEST_F(MacroTest, QuestionMarkOpensTheReadDialogInEveryMode) {
    AddPartition(3);
    // Writes the file that the read dialog is going to return, so the test does not rely on a file
    // from outside.
    ASSERT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 1 WC \"" + Path("p.clu") + "\""));
    s.MacroMode = false;
    dialogs.AddAnswer(Path("p.clu"));
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 2 RDC \"?\""));
    // Partitions 1 and 2 exist now, and the counter holds the next free number.
    EXPECT_EQ(s.PartitionCounter, 3);
    // Reading a file also has to update the selector, which must show the title of the new current
    // partition.
    EXPECT_EQ(window.Clustering.Text, s.CurrentPartition->vsebina);
    s.MacroMode = true; // a bare "?" as well; the empty queue cancels
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "C 3 RDC ?"));
    // The cancelled read made no partition, so the next number is still 3.
    EXPECT_EQ(s.PartitionCounter, 3);
    EXPECT_EQ(
        dialogs.MessageTexts().back(),
        "Abnormal termination of running macro file!\nA dialog of the command was cancelled.");
}

} // namespace
} // namespace vanzo

namespace vanzo {
namespace {

// The object a line names is looked up before its code. With network 5 missing the unknown code is
// not mentioned at all; once the network exists, the code is what gets reported.
TEST_F(MacroTest, DrawLineWithoutItsNetworkStopsBeforeItsCode) {
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "E 5 NOSUCHCODE"));
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<std::string>{"Abnormal termination of running macro file!\n"
                                       "There is no Network 5 in memory."});
    AddNetwork();
    // Clears the messages of the first run, so that front below is the first message of the
    // second.
    dialogs.ClearRecords();
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "E 1 NOSUCHCODE"));
    EXPECT_EQ(dialogs.MessageTexts().front(), "Unknown command: E 1 NOSUCHCODE");
}

} // namespace
} // namespace vanzo

namespace vanzo {
namespace {

// Adding 17 twice counts once, and removing 9, which is not a member, changes nothing. With 3
// added that leaves 17 and 3, hence a size of 2. The title has to follow each change of size.
TEST_F(MacroTest, MemberEditsKeepTheSizeRight) {
    skupina* c = AddCluster();
    for (const char* line : {"S 1 ADDCLS 17", "S 1 ADDCLS 17", "S 1 ADDCLSP 3", "S 1 DELCLS 9"})
        EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, line));
    EXPECT_EQ(c->dimen, 2);
    EXPECT_EQ(c->vsebina, "1. Cls (2)");
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "S 1 DELCLS 17"));
    EXPECT_EQ(c->vsebina, "1. Cls (1)");
    // All five edits are logged, including the repeated add and the removal that found nothing.
    EXPECT_EQ(LogBody().size(), 5u);
}

} // namespace
} // namespace vanzo

namespace vanzo {
namespace {

// With MacroMode on, MCLS asks for its question mark, and COMCLS opens its dialog although the
// line already gives a size. With MacroMode off neither asks.
TEST_F(MacroTest, PlayedMacroAsksAgainWhereTheCodeSays) {
    // Element 0 is unused. Vertices 1 to 4 are in classes 1, 2, 2 and 3, so choosing classes 2 and
    // 3 selects vertices 2, 3 and 4.
    AddPartition(4)->p = {0, 1, 2, 2, 3};
    s.MacroMode = true;
    dialogs.AddAnswers({"2 3", "7"});
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "S 1 MCLS 1 [?]"));
    EXPECT_EQ(s.CurrentCluster->dimen, 3); // vertices 2, 3 and 4
    // The answer was typed with a blank between the classes; the log separates them with a comma.
    EXPECT_EQ(LogBody().back(), "S 1 MCLS 1 [2,3] (3)");
    EXPECT_EQ(dialogs.Records()[0].caption, "Select clusters");
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "S 2 COMCLS (5)"));
    // The answer 7 replaces the 5 of the line.
    EXPECT_EQ(s.CurrentCluster->dimen, 7);
    EXPECT_EQ(dialogs.Records()[1].text, "Dimension of Cluster");
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "S 3 COMCLS (5)")); // Cancel
    // Clusters 1 and 2 were made and the cancelled line added none, so 3 is still the next number.
    EXPECT_EQ(s.ClusterCounter, 3);
    s.MacroMode = false; // a log uses the values as they stand
    // Succeeds with no answer queued, so no dialog can have been needed.
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "S 3 MCLS 1 [?]"));
}

} // namespace
} // namespace vanzo

namespace vanzo {
namespace {

// The line carries two values, the dimension and, in parentheses, the number of random vertices.
// While a macro plays they are asked for in this order, so the answers 8 and 4 are logged as 8
// (4).
TEST_F(MacroTest, RandomClusterLinesAskAgainAndAreChecked) {
    s.MacroMode = true;
    dialogs.AddAnswers({"8", "4"});
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "S 1 RANDOMCLS 5 (3)"));
    EXPECT_EQ(s.CurrentCluster->dimen, 4);
    EXPECT_EQ(LogBody().back(), "S 1 RANDOMCLS 8 (4)");
    // Cancel at the dimension ends the line before the second question.
    auto inputs = [this] {
        return std::count_if(dialogs.Records().begin(), dialogs.Records().end(),
                             [](const DialogRecord& r) { return r.kind == DialogKind::Input; });
    };
    const auto asked = inputs();
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "S 2 RANDOMCLS 5 (3)"));
    // With the answers used up, the dimension dialog is cancelled. Exactly one more input shows
    // that the number of vertices was not asked for.
    EXPECT_EQ(inputs(), asked + 1);
    s.MacroMode = false;
    // More random vertices than the dimension: refused, nothing made.
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "S 2 RANDOMCLS 5 (9)"));
    // Cluster 1 is the one that was made; the cancelled and the refused line left the counter
    // alone.
    EXPECT_EQ(s.ClusterCounter, 2);
    const std::vector<std::string> texts = dialogs.MessageTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Input Number of Random Vertices [1..5]."),
              texts.end());
}

// The lines build on each other: each finds the node by the name the one before gave it. The
// lookup must use the decoded name, since the node is called "New & old" while the line writes the
// ampersand as a character reference.
TEST_F(MacroTest, NodeNamesKeepTheirBlanksAndAreDecoded) {
    hier* h = AddHierarchy();
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "H 1 CHNAME [Root,Cluster 12]"));
    EXPECT_EQ(h->k->ime, "Cluster 12");
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "H 1 CHNAME [Cluster 12,New &#38; old]"));
    EXPECT_EQ(h->k->ime, "New & old");
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "H 1 CHTYPE [New &#38; old,2]"));
    // The 2 in the line stands for NodeCut.
    EXPECT_EQ(h->k->tip, NodeCut);
}

} // namespace
} // namespace vanzo

namespace vanzo {
namespace {

// While a macro file plays, the generators' dialogs open with the logged
// values; "N" in place of the size takes the current network's without a
// dialog; replayed lines are checked as the dialogs check them.
TEST_F(MacroTest, GeneratorLinesAskAgainWhileAMacroPlays) {
    s.MacroMode = true;
    // The first answer accepts the dialog with its proposed values. The second, a no, is the
    // reason the command is logged as RNDNFF although the line says RNDNFS.
    dialogs.AddAnswers({"<ok>", "no"});
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 2 RNDNFS [500] (100)"));
    EXPECT_EQ(dialogs.Records()[0].caption, "Erdos-Renyi Random Network");
    EXPECT_EQ(s.CurrentNetwork->dimen, 100);
    EXPECT_EQ(LogBody().back(), "N 1 RNDNFF [500] (100)");
    // Remembered so that the next line can be shown to open no dialog.
    const std::size_t asked = dialogs.Records().size();
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 4 EMPTYNET N"));
    EXPECT_EQ(dialogs.Records().size(), asked);
    // N takes the size of the network made just before, and the log writes it out as a number, so
    // a later replay does not depend on the current network.
    EXPECT_EQ(LogBody().back(), "N 2 EMPTYNET (100)");
    dialogs.AddAnswers({"<ok>"});
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 3 ERDREN  [60, 2.500, 7, 20] (60)"));
    EXPECT_EQ(dialogs.Records().back().caption, "Bernoulli/Poisson Random Network");
    // The line says 60, but accepting the dialog unchanged gives 100.
    EXPECT_EQ(s.CurrentNetwork->dimen, 100); // the proposal is the current network's size
    s.MacroMode = false;
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "N 4 SMALLWORLD [5, 2, 0.500] (5)"));
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "N 4 ERDREN  [10, 8.500, 1, 0] (10)"));
    // Three networks were made above. The two lines run with MacroMode off were refused, so 4 is
    // still free.
    EXPECT_EQ(s.NetworkCounter, 4);
}

} // namespace
} // namespace vanzo

namespace vanzo {
namespace {

// The flow-graph reduction and the extended model need a flow graph and a
// folder for random.tim: their lines replay on a state made for them.
TEST_F(MacroTest, FlowReductionAndExtendedModelReplayToTheirLines) {
    // A chain 1, 2, 3, 4 with an arc from each vertex to the next is a flow graph that can be
    // reduced. The command brings its four vertices down to two.
    net1* chain = AddNetwork(4);
    for (vint v = 1; v < 4; ++v)
        AddLine(*chain, v, v + 1, 1, 1, 1.0, false);
    ASSERT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 2 FLOWRED 1  (2)"));
    // The two blanks before the size belong to the logged form, and the comparison is exact.
    EXPECT_EQ(LogBody().back(), "N 2 FLOWRED 1  (2)");
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    // Not a flow graph: the dispatcher's message, and the run stops.
    AddNetwork(3);
    // The chain and its reduction hold numbers 1 and 2, so the network just added is 3. It has no
    // arcs and is refused.
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "N 4 FLOWRED 3  (2)"));
    EXPECT_EQ(dialogs.MessageTexts().front(), "Network does not represent data flow!");
    // Has to be set before the two lines below, because random.tim is written to this folder.
    s.Net_Dir = folder;
    // The numbers 4 and 5 are the next free ones after networks 1 to 3, and the order matters:
    // each line has to be logged exactly as it is given.
    for (const char* line :
         {"N 4 EXTRNDS  [5,2,0.200,0.200] (50)", "N 5 EXTRND  [3,1,0.000,0.000] (20)"}) {
        dialogs.AddAnswer("yes"); // the second run replaces random.tim
        ASSERT_TRUE(RunMacro(ctx, "", RoleOffsets{}, line)) << line;
        EXPECT_EQ(LogBody().back(), line);
    }
}

} // namespace
} // namespace vanzo
