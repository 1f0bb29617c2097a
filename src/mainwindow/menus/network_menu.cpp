// The Network menu: commands on the current network.
#include "analysis/acyclic.h"
#include "analysis/acyclic_commands.h"
#include "analysis/assortativity.h"
#include "analysis/bicomponent_commands.h"
#include "analysis/centers.h"
#include "analysis/centrality_commands.h"
#include "analysis/clustering_coefficients.h"
#include "analysis/component_commands.h"
#include "analysis/components.h"
#include "analysis/cores.h"
#include "analysis/critical_path.h"
#include "analysis/critical_path_commands.h"
#include "analysis/degree_commands.h"
#include "analysis/degrees.h"
#include "analysis/diameter.h"
#include "analysis/distance_centrality.h"
#include "analysis/distance_commands.h"
#include "analysis/distance_distribution.h"
#include "analysis/ei_index_commands.h"
#include "analysis/genealogies.h"
#include "analysis/genealogy_commands.h"
#include "analysis/generalized_core_commands.h"
#include "analysis/generalized_cores.h"
#include "analysis/geodesics.h"
#include "analysis/hierarchical_clustering.h"
#include "analysis/hubs_authorities_commands.h"
#include "analysis/island_commands.h"
#include "analysis/islands.h"
#include "analysis/laplacian_commands.h"
#include "analysis/line_rank_commands.h"
#include "analysis/line_value_info.h"
#include "analysis/line_value_info_commands.h"
#include "analysis/main_path_commands.h"
#include "analysis/main_paths.h"
#include "analysis/max_flow.h"
#include "analysis/max_flow_commands.h"
#include "analysis/neighbourhood_commands.h"
#include "analysis/network_index_commands.h"
#include "analysis/network_info_commands.h"
#include "analysis/numbering_commands.h"
#include "analysis/numberings.h"
#include "analysis/partition_index_commands.h"
#include "analysis/partition_indices.h"
#include "analysis/path_commands.h"
#include "analysis/pathfinder.h"
#include "analysis/paths.h"
#include "analysis/probabilistic_flow_commands.h"
#include "analysis/ring_counts.h"
#include "analysis/structural_holes.h"
#include "analysis/symmetric_acyclic.h"
#include "analysis/symmetric_acyclic_commands.h"
#include "analysis/traversal_weight_commands.h"
#include "analysis/triadic_census.h"
#include "analysis/two_mode_core_commands.h"
#include "analysis/two_mode_cores.h"
#include "analysis/valued_core_commands.h"
#include "analysis/vertex_index_commands.h"
#include "analysis/zeleny.h"
#include "communities/balance_commands.h"
#include "communities/community_commands.h"
#include "communities/label_propagation.h"
#include "communities/label_propagation_commands.h"
#include "communities/louvain.h"
#include "communities/morale.h"
#include "communities/morale_commands.h"
#include "communities/quality.h"
#include "communities/quality_commands.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/remembered_values.h"
#include "mainwindow/menus/adding_menu_handlers.h"
#include "mainwindow/menus/balance_menu_handlers.h"
#include "mainwindow/menus/blockmodeling_menu_handlers.h"
#include "mainwindow/menus/clustering_menu_handlers.h"
#include "mainwindow/menus/communities_menu_handlers.h"
#include "mainwindow/menus/constraint_menu_handlers.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/genealogy_menu_handlers.h"
#include "mainwindow/menus/generator_menu_commands.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/menu_questions.h"
#include "mainwindow/menus/multiple_lines_menu_handlers.h"
#include "mainwindow/menus/network_vector_menu_commands.h"
#include "mainwindow/menus/product_menu_commands.h"
#include "mainwindow/menus/reduction_menu_commands.h"
#include "mainwindow/menus/vector_menu_command.h"
#include "mainwindow/menus/vertex_number_handler.h"
#include "networkfiles/label_file_commands.h"
#include "objects/vector_value_commands.h"
#include "partitionops/clustering_tree_commands.h"
#include "partitionops/network_partitions.h"
#include "partitionops/network_vectors.h"
#include "partitionops/one_object_commands.h"
#include "partitionops/regex_partition_commands.h"
#include "partitionops/relational_constraint.h"
#include "temporal/multiple_relations.h"
#include "temporal/network_products.h"
#include "temporal/networks_in_time.h"
#include "temporal/networks_in_time_commands.h"
#include "temporal/relation_commands.h"
#include "temporal/time_interval_commands.h"
#include "temporal/time_records.h"
#include "transform/acyclic_transform_commands.h"
#include "transform/adding.h"
#include "transform/adding_commands.h"
#include "transform/bernoulli_poisson.h"
#include "transform/bidirected_arcs.h"
#include "transform/edges_and_arcs.h"
#include "transform/extended_model.h"
#include "transform/hierarchy_reduction_commands.h"
#include "transform/label_commands.h"
#include "transform/labels.h"
#include "transform/line_order.h"
#include "transform/line_order_commands.h"
#include "transform/line_value_commands.h"
#include "transform/line_values.h"
#include "transform/mode_conversion_commands.h"
#include "transform/mode_conversions.h"
#include "transform/multiple_lines.h"
#include "transform/multiple_lines_commands.h"
#include "transform/network_copy_commands.h"
#include "transform/reduction_commands.h"
#include "transform/reductions.h"
#include "transform/remove_lines.h"
#include "transform/scale_free.h"
#include "transform/simple_random_networks.h"
#include "transform/small_world.h"
#include "transform/transform_commands.h"
#include "transform/transpose.h"
#include "transform/vertex_renumbering.h"
#include "transform/vertex_renumbering_commands.h"

namespace vanzo {

namespace {

// The commands that make an object from one current object and ask nothing.
// Remove > Selected Vertices asks above the Limit for Large Network whether
// the result is a new network.
constexpr MenuCommand RemoveSelectedVertices = AsksAll(RemoveVerticesCommand);
// A menu row keeps the address of its command (MenuRow::Runs stores &c), so the commands are named
// constants at namespace scope. A temporary written inside the constexpr table would leave that
// pointer without a lasting object, and the table could not be initialized.
constexpr MenuCommand RegexPartition = AsksAll(RegexPartitionCommand);
// MenuRow::Runs reads the log code from the definition, so putting another definition here also
// changes the code the Signed E-I Indices item is logged under. The code is not repeated in the
// table.
constexpr MenuCommand SignedEIIndicesInfo = AsksAll(SignedEIIndicesCommand);
// Used by Signed Network > Info > Signed Modularity. No need list of the menu's own is attached,
// so any condition on the current objects has to come with the definition.
constexpr MenuCommand SignedModularityInfo = AsksAll(SignedModularityInfoCommand);
// Structural Balance Inconsistency: the plain form's alpha asked, no
// repetitions (the Report of the current partition), clusters of any size.
constexpr MenuCommand BalanceInconsistency = {
    .definition = &StructuralBalanceCommand, .asked = 1, .fixed = {0, 1}, .fixedCount = 2};
// Zeleny Approach refuses a cluster 0 before its dialog.
constexpr MenuCommand MoraleItem = Asks(MoraleCommand, morale_params::MenuNeeds, 4);
// A member beyond the network is named before the question.
// The item ends without a word on a network without lines.
constexpr MenuCommand TwoVertexFlow = Asks(TwoVertexFlowCommand, main_path_params::LinesNeeds, 4);
// Read the wrappers from the inside out: the definition asks its parameters, ClusterWithinNetwork
// is put ahead of that dialog, and the menu's own conditions are attached last. The cluster check
// belongs before the questions, so that the user does not answer them for a cluster the network
// cannot hold.
constexpr MenuCommand PairsInClusterFlow =
    WithOwnNeeds(AsksFirst(AsksAll(PairsInClusterFlowCommand), &ClusterWithinNetwork),
                 max_flow_params::MenuClusterNeeds);
// The row for this command is captioned Core + Degree and has the designer name Heuristic1.
constexpr MenuCommand CoreDegreeNumbering = AsksAll(CoreDegreeNumberingCommand);
// Asks with a count of 0 asks nothing. It stands here instead of AsksAll because it takes a need
// list, and this item has conditions of its own.
constexpr MenuCommand BeckerNumbering =
    Asks(BeckerNumberingCommand, one_object_params::MenuLinesNeeds, 0);

// Community detection: the plain Louvain items send a network with a negative
// line to their signed twins and take alpha as remembered; the signed items
// ask it too.
constexpr Need LouvainSendsSigned[] = {NoNegativeLineForLouvain};
// The count 4 stops before alpha, which therefore keeps its remembered value. Raising the count
// would make the plain item ask for a value that concerns signed networks.
constexpr MenuCommand PlainLouvain = Asks(LouvainCommand, LouvainSendsSigned, 4);
// The multi-level definition has one more value to ask than the single-refinement one, hence 5 and
// not 4. With 4 the last of these questions would silently disappear and its remembered value
// would be used.
constexpr MenuCommand PlainLouvainMultiLevel =
    Asks(LouvainMultiLevelCommand, LouvainSendsSigned, 5);
// Runs the same definition as PlainLouvain, so both rows carry the same log code. What differs is
// that alpha is asked and that LouvainSendsSigned is absent: with that need, a network with a
// negative line would be turned away from the very item meant for it.
constexpr MenuCommand SignedLouvain = AsksAll(LouvainCommand);
// Pairs with PlainLouvainMultiLevel in the same way: one definition, with the plain form stopping
// after five questions and this one going on to alpha.
constexpr MenuCommand SignedLouvainMultiLevel = AsksAll(LouvainMultiLevelCommand);
// VOS clustering has one item for each refinement and no signed twin in the table, so there is no
// need here that would send a network elsewhere.
constexpr MenuCommand VosSingle = AsksAll(VosSingleCommand);
constexpr MenuCommand VosMultiLevel = AsksAll(VosMultiLevelCommand);

// Label propagation: the plain items send a network with a negative line to
// their signed twins, the signed items one without to the plain ones.
using label_propagation_params::PlainMenuNeeds;
using label_propagation_params::SignedMenuNeeds;
// A count larger than a parameter list can be, so Asks with it takes in whatever the definition
// has. Use it as an upper bound and do no arithmetic with it: being unsigned, AllAsked + 1 wraps
// round to 0, which would ask nothing.
constexpr std::size_t AllAsked = std::numeric_limits<std::size_t>::max();
// Asks with AllAsked instead of AsksAll, because AsksAll takes no need list and the plain items
// need PlainMenuNeeds to pass signed networks on.
constexpr MenuCommand PlainLabelPropagation =
    Asks(LabelPropagationCommand, PlainMenuNeeds, AllAsked);
// Optimize Partition is a definition separate from Random Start, so the two rows are logged under
// their own definitions and neither fixes a parameter to tell them apart.
constexpr MenuCommand PlainLabelPropagationOptimize =
    Asks(LabelPropagationOptimizeCommand, PlainMenuNeeds, AllAsked);
// The fast items repeat the pattern of the standard ones, with the same needs and count. A change
// to the needs of the plain items belongs in PlainMenuNeeds, where it reaches the four of them
// together.
constexpr MenuCommand PlainFastLabelPropagation =
    Asks(FastLabelPropagationCommand, PlainMenuNeeds, AllAsked);
constexpr MenuCommand PlainFastLabelPropagationOptimize =
    Asks(FastLabelPropagationOptimizeCommand, PlainMenuNeeds, AllAsked);
// Unlike Louvain, where one definition serves both menus, label propagation has separate signed
// definitions. The plain and the signed item must therefore be changed as a pair: the needs here
// send a network to the other item, not to another parameter of the same command.
constexpr MenuCommand SignedLabelPropagation =
    Asks(LabelPropagationSignedCommand, SignedMenuNeeds, AllAsked);
// The need list has to match the definition. With PlainMenuNeeds here, a network with a negative
// line would be sent to the signed item, which is this one, and could not be run from either menu.
constexpr MenuCommand SignedLabelPropagationOptimize =
    Asks(LabelPropagationOptimizeSignedCommand, SignedMenuNeeds, AllAsked);
constexpr MenuCommand SignedFastLabelPropagation =
    Asks(FastLabelPropagationSignedCommand, SignedMenuNeeds, AllAsked);
// Closes the set of eight: plain or signed, standard or fast, random start or optimize. A new
// variant needs its constant, the right one of the two need lists, and a row in the table.
constexpr MenuCommand SignedFastLabelPropagationOptimize =
    Asks(FastLabelPropagationOptimizeSignedCommand, SignedMenuNeeds, AllAsked);

// Degrees and cores: the item's direction.
constexpr MenuCommand DegreesIn = Fixed(DegreePartitionCommand, InputMode);
// Fixed supplies the direction as the parameter, so the item opens no dialog. The three directions
// share one definition and one log code, which leaves the direction as the value that tells their
// runs apart.
constexpr MenuCommand DegreesOut = Fixed(DegreePartitionCommand, OutputMode);
constexpr MenuCommand DegreesAll = Fixed(DegreePartitionCommand, AllMode);
// The core items follow the degree items with another definition. The three constants differ in
// nothing but the direction, so a row bound to the wrong one still compiles and runs; check the
// row's caption against the constant.
constexpr MenuCommand CoresIn = Fixed(CorePartitionCommand, InputMode);
constexpr MenuCommand CoresOut = Fixed(CorePartitionCommand, OutputMode);
constexpr MenuCommand CoresAll = Fixed(CorePartitionCommand, AllMode);
// Takes the same direction values as DegreesIn, but the definition makes a vector where that one
// makes a partition. Exchanging the two definitions compiles, and the row under Create Vector
// would then produce the wrong kind of object.
constexpr MenuCommand DegreeCentralityIn = Fixed(DegreeVectorCommand, InputMode);
constexpr MenuCommand DegreeCentralityOut = Fixed(DegreeVectorCommand, OutputMode);
constexpr MenuCommand DegreeCentralityAll = Fixed(DegreeVectorCommand, AllMode);

// Paths between two vertices: all shortest paths ask no maximum length.
constexpr MenuCommand OneShortestPath = AsksAll(ShortestPathCommand);
// Two values are asked, after the conditions in the line rank's own menu list.
constexpr MenuCommand LineRank = Asks(LineRankCommandDefinition, line_rank_params::MenuNeeds, 2);
// Recode starts from a new network; the report may keep the original one.
constexpr MenuCommand RecodeLineValues = Fixed(RecodeLineValuesCommand, 1);
// Fixes nothing, whereas RecodeLineValues above passes a 1; the user's answers decide here what
// the recode item decides in advance.
constexpr MenuCommand LineValuesInfo = AsksAll(LineValuesInfoCommand);
// Four values are asked and the fifth, the maximum length, is set to 0. The fixed value follows
// the asked ones by position, so a parameter added to the definition ahead of the length would
// need a new count here.
constexpr MenuCommand AllShortestPaths = AsksThenFixed(AllShortestPathsCommand, 4, 0);
// Runs the definition of AllShortestPaths and leaves the maximum length to the user, so the two
// rows share a log code and differ in that last value.
constexpr MenuCommand LimitedWalks = AsksAll(AllShortestPathsCommand);
// Shown under Create Vector > Centrality, while ImportantVertices below belongs to the 2-Mode
// Network menu. They are separate definitions, so a change to one does not reach the other.
constexpr MenuCommand HubsAuthorities = AsksAll(HubsAuthoritiesCommand);
constexpr MenuCommand ImportantVertices = AsksAll(ImportantVerticesCommand);
constexpr MenuCommand Centers = AsksAll(CentersCommand);
// The row's caption is Reverse Cuthill-McKee; the definition's name leaves out the word Reverse.
constexpr MenuCommand CuthillMcKee = AsksAll(CuthillMcKeeCommand);

// The item's Report line after the run; the line writes none.
void ReportRelationNumbers(Session& s, const net1&) {
    // The signature is the one ThenAsks calls after a run, the same as that of
    // AskRemoveMultipleLines. The source network is left unnamed because the text does not depend
    // on it.
    ReportLine(s, " Partition of lines according to biconnected components stored as a Multiple "
                  "Relation Network.");
}
// ThenAsks is the place for whatever follows a run. Here it writes a Report line and asks nothing,
// while ArcsToEdgesAll uses it for a real question. The two values of the command itself are asked
// before the run.
constexpr MenuCommand Bicomponents =
    ThenAsks(Asks(BicomponentsCommand, bicomponent_params::LinesNeeds, 2), &ReportRelationNumbers);
// k-Neighbours: the item's direction, in force for the vertex dialog.
constexpr MenuCommand KNeighboursIn = AsksAfterDirection(KNeighboursCommand, 2, InputMode);
// The direction has to be in force before the two questions are put, because the vertex dialog
// already works under it. AsksThenFixed would add it after the answers, and the dialog would open
// under whatever direction an earlier command had left.
constexpr MenuCommand KNeighboursOut = AsksAfterDirection(KNeighboursCommand, 2, OutputMode);
constexpr MenuCommand KNeighboursAll = AsksAfterDirection(KNeighboursCommand, 2, AllMode);

// The cuts of a clustering tree with relational constraint.
constexpr MenuCommand ClusteringThreshold = AsksAll(ClusteringThresholdCommand);
// Cuts by the size of clusters, where ClusteringThreshold takes its thresholds from a vector. Both
// rows stand under Make Partition.
constexpr MenuCommand ClusteringSize = AsksAll(ClusteringSizeCommand);
// Gives a hierarchy and not a partition, so its row stands beside Make Partition, one level higher
// than the two cuts.
constexpr MenuCommand SubtreeHierarchy = AsksAll(SubtreeHierarchyCommand);

// Components: each item asks and remembers its own minimum size.
constexpr MenuCommand WeakComponentsItem =
    AsksOwn(ComponentsCommand, "Weak Components", "r:WeakComponentsSize", WeakComponents);
// Weak and strong components are one definition with a different last value. The key
// r:StrongComponentsSize is what keeps their minimum sizes apart: with a shared key, a size typed
// for weak components would be proposed for strong ones.
constexpr MenuCommand StrongComponentsItem =
    AsksOwn(ComponentsCommand, "Strong Components", "r:StrongComponentsSize", StrongComponents);
// Has no kind after the key, because the periodic components are a definition of their own. It
// still needs its own key, for the same reason as the other two.
constexpr MenuCommand PeriodicComponentsItem =
    AsksOwn(PeriodicComponentsCommand, "Strong-Periodic Components", "r:PeriodicComponentsSize");

// Transformations in place or new: Transpose 1-Mode leaves a two-mode
// network to its twin.
constexpr Need TransposeNeeds[] = {transform_params::OneModeNetwork};
// The command holds its needs as a span, which is a pointer and a length. TransposeNeeds must
// therefore remain an array at namespace scope; an array local to a function would be gone when
// the item is clicked.
constexpr MenuCommand Transpose = Asks(TransposeCommand, TransposeNeeds, 0);
// No question follows this run, unlike ArcsToEdgesAll. There, an arc from 1 to 2 and an arc from 2
// to 1 both become an edge between 1 and 2, which leaves multiple lines to deal with; turning
// edges into arcs does not merge directions.
constexpr MenuCommand EdgesToArcs = AsksAll(EdgesToArcsCommand);
constexpr MenuCommand RemoveEdges = AsksAll(RemoveEdgesCommand);
constexpr MenuCommand RemoveArcs = AsksAll(RemoveArcsCommand);
// Lower and Upper are two definitions and not one with a fixed side, so each of the two Triangle
// rows has its code from its own definition.
constexpr MenuCommand RemoveLower = AsksAll(RemoveLowerCommand);
constexpr MenuCommand RemoveUpper = AsksAll(RemoveUpperCommand);
// The removals by line value fix nothing, so their bounds come from the questions of the three
// definitions. The removals of edges, arcs and triangles are built in the same way, which makes
// the definition the place to look for what is asked.
constexpr MenuCommand RemoveLowerThan = AsksAll(RemoveLowerThanCommand);
constexpr MenuCommand RemoveHigherThan = AsksAll(RemoveHigherThanCommand);
constexpr MenuCommand RemoveWithinInterval = AsksAll(RemoveWithinIntervalCommand);
// Bidirected arcs to edges ask every time, to one arc only when large.
constexpr MenuCommand BidirectedToEdgesSum = AsksAll(BidirectedToEdgesSumCommand);
// Sum, Min and Max are three definitions here, not one with a fixed rule as for the degrees. A
// further rule therefore means a new definition as well as a new constant and row.
constexpr MenuCommand BidirectedToEdgesMin = AsksAll(BidirectedToEdgesMinCommand);
constexpr MenuCommand BidirectedToEdgesMax = AsksAll(BidirectedToEdgesMaxCommand);
// The arc form has a Min and a Max command and no Sum. Its submenu is Bidirected Arcs -> Arc, next
// to the one for edges, and its captions are almost the same; take care to bind Min here and not
// BidirectedToEdgesMin.
constexpr MenuCommand BidirectedToArcMin = AsksAll(BidirectedToArcMinCommand);
constexpr MenuCommand BidirectedToArcMax = AsksAll(BidirectedToArcMaxCommand);
// Arcs->Edges > All asks whether to remove the multiple lines it made; the
// removals say in a plain box that there was nothing to remove.
constexpr MenuCommand ArcsToEdgesAll =
    ThenAsks(AsksAll(ArcsToEdgesCommand), &AskRemoveMultipleLines);
// FailsSaying attaches the text to show when the run reports that it did nothing. The five
// commands follow the order of the rules 1 to 5 in AskRemoveMultipleLines: sum, number, min, max,
// single.
constexpr MenuCommand SimplifySum = FailsSaying(AsksAll(SimplifySumCommand), NoMultipleLines);
constexpr MenuCommand SimplifyNumber = FailsSaying(AsksAll(SimplifyNumberCommand), NoMultipleLines);
constexpr MenuCommand SimplifyMin = FailsSaying(AsksAll(SimplifyMinCommand), NoMultipleLines);
constexpr MenuCommand SimplifyMax = FailsSaying(AsksAll(SimplifyMaxCommand), NoMultipleLines);
// The same message serves the five multiple-line removals, so the user is told the same thing
// whichever rule was chosen.
constexpr MenuCommand SimplifySingle = FailsSaying(AsksAll(SimplifySingleCommand), NoMultipleLines);
// Loops have their own message. With NoMultipleLines copied here, a network without loops would be
// reported as one without multiple lines.
constexpr MenuCommand RemoveLoops = FailsSaying(AsksAll(RemoveLoopsCommand), NoLoops);

// Transpose 2-Mode refuses a one-mode network; the sorts, the ranks, the
// duplicates of loops and the incidence network need lines, the default
// labels vertex records, all ending without a word without them.
constexpr MenuCommand TransposeTwoMode =
    Asks(TransposeTwoModeCommand, mode_conversion_params::MenuTwoModeNeeds, 0);
// Asks nothing, but needs lines: an incidence network relates vertices to lines, so without lines
// there is nothing for its second mode.
constexpr MenuCommand IncidenceNetwork =
    Asks(IncidenceCommand, mode_conversion_params::MenuLinesNeeds, 0);
// Carries no need list, in contrast to TransposeTwoMode, so the menu itself sets no condition on
// the number of modes.
constexpr MenuCommand OneModeToTwoModeItem = AsksAll(OneModeToTwoModeCommand);
// Named after its caption Rows=Cols; the definition behind it is TwoModeToOneModeCommand. The Rows
// and Columns items under the same submenu are other commands, taken from product_items.
constexpr MenuCommand TwoModeRowsEqualCols = AsksAll(TwoModeToOneModeCommand);
constexpr MenuCommand TwoModeColsZero = AsksAll(TwoModeColsZeroCommand);
// The row is Neighbours around Vertices. The two commands after it are the Line Values rows, and
// the two with Rings in their names are the rows Line Values around Vertices.
constexpr MenuCommand SortLines = Asks(SortLinesCommand, line_order_params::MenuLinesNeeds, 0);
constexpr MenuCommand SortLinesAscending =
    Asks(SortLinesAscendingCommand, line_order_params::MenuLinesNeeds, 0);
constexpr MenuCommand SortLinesDescending =
    Asks(SortLinesDescendingCommand, line_order_params::MenuLinesNeeds, 0);
// Rings means the lines around a vertex here, as the row's submenu shows. The word is used
// differently for the 3-ring and 4-ring counts further down, which have their own definitions.
constexpr MenuCommand SortRingsAscending =
    Asks(SortRingsAscendingCommand, line_order_params::MenuLinesNeeds, 0);
constexpr MenuCommand SortRingsDescending =
    Asks(SortRingsDescendingCommand, line_order_params::MenuLinesNeeds, 0);
// Combines what the ready-made forms offer separately: Asks takes a need list but no fixed value,
// and Fixed takes a value but no need list. It is defined ahead of the constants below because a
// constexpr function must be defined before a constant expression can call it.
constexpr MenuCommand WithLinesFixed(const CommandDefinition& d, std::span<const Need> lines,
                                     double value) {
    // The value becomes the first parameter, since nothing is asked before it.
    MenuCommand c = Fixed(d, value);
    // Without this assignment the item would be run on a network without lines instead of ending
    // quietly. The span is copied but the needs are not, so the array passed in has to outlive the
    // command.
    c.menuNeeds = lines;
    return c;
}
// The value is the order: 1 for ascending here and 2 for descending below. KeepExtremeItem numbers
// its order the same way, with 1 for the lowest values and 2 for the highest.
constexpr MenuCommand RankArcsAscending =
    WithLinesFixed(RankArcsCommand, line_order_params::MenuLinesNeeds, 1);
constexpr MenuCommand RankArcsDescending =
    WithLinesFixed(RankArcsCommand, line_order_params::MenuLinesNeeds, 2);
// The value says whether the lines go along: 0 duplicates the vertices alone, 1 in the next
// command duplicates their incident lines too. The needs come from adding_params and not from
// line_order_params, although both lists have the same name.
constexpr MenuCommand DuplicateOnlyVertices =
    WithLinesFixed(LoopsToDuplicatesCommand, adding_params::MenuLinesNeeds, 0);
constexpr MenuCommand DuplicateAlsoIncidentLines =
    WithLinesFixed(LoopsToDuplicatesCommand, adding_params::MenuLinesNeeds, 1);
// Normalize 1-Mode by the loops: the item's kind.
constexpr MenuCommand ByLoopsGeo =
    Fixed(NormalizeByLoopsCommand, LoopNormalizationNumber(LoopNormalization::Geo));
// The enumerator passes through LoopNormalizationNumber because command parameters are plain
// numbers. Naming the kind and converting it here keeps the numbering in one place; a bare 2 would
// have to be kept in step by hand.
constexpr MenuCommand ByLoopsInput =
    Fixed(NormalizeByLoopsCommand, LoopNormalizationNumber(LoopNormalization::Input));
constexpr MenuCommand ByLoopsOutput =
    Fixed(NormalizeByLoopsCommand, LoopNormalizationNumber(LoopNormalization::Output));
constexpr MenuCommand ByLoopsMin =
    Fixed(NormalizeByLoopsCommand, LoopNormalizationNumber(LoopNormalization::Min));
constexpr MenuCommand ByLoopsMax =
    Fixed(NormalizeByLoopsCommand, LoopNormalizationNumber(LoopNormalization::Max));
constexpr MenuCommand ByLoopsMinDir =
    Fixed(NormalizeByLoopsCommand, LoopNormalizationNumber(LoopNormalization::MinDir));
// The seven kinds share one definition and one log code, so the number is what identifies the
// normalization. Changing the numbering would give another meaning to a number already written to
// a log.
constexpr MenuCommand ByLoopsMaxDir =
    Fixed(NormalizeByLoopsCommand, LoopNormalizationNumber(LoopNormalization::MaxDir));
// Input and Output are two definitions here, not one definition with a fixed direction as for
// degrees and cores.
constexpr MenuCommand SiblingEdgesInput = AsksAll(SiblingEdgesInputCommand);
constexpr MenuCommand SiblingEdgesOutput = AsksAll(SiblingEdgesOutputCommand);
// FailsWith takes a function where FailsSaying takes a fixed text, so the message can depend on
// why the run was refused. Use this form when a command has more than one reason to fail.
constexpr MenuCommand AddSourceAndSink =
    FailsWith(AsksAll(AddSourceAndSinkCommand), &SourceAndSinkRefusal);
// Its row is Transform > Add > Vertices, with the designer name CopyEnlarge1. The parameters come
// from the definition's questions, since nothing is fixed here.
constexpr MenuCommand AddVertices = AsksAll(CopyNetworkAddingVerticesCommand);
// The two-file definitions: the second file is asked for a two-mode network.
constexpr MenuCommand LabelsFromFiles =
    Asks(AddLabelsFromTwoFilesCommand, label_params::MenuRecordsNeeds, 0);
// Has the same needs as LabelsFromFiles but a definition of its own, so the choice to read
// descriptions as well is made by the row and not by a question.
constexpr MenuCommand LabelsAndDescriptionsFromFiles =
    Asks(AddLabelsAndDescriptionsFromTwoFilesCommand, label_params::MenuRecordsNeeds, 0);
// Writes default labels to the network itself. DefaultLabelsPartitionItem below has a similar name
// and the same needs, but makes a partition and asks one value.
constexpr MenuCommand DefaultVertexLabels =
    Asks(DefaultVertexLabelsCommand, label_params::MenuRecordsNeeds, 0);
constexpr MenuCommand LineValuesAsLabelsItem = AsksAll(LineValuesAsLabelsCommand);
// The items ask k in their own boxes and fix the order; the ties are the
// check item's.
constexpr MenuCommand KeepExtremeItem(double order, bool (*asksK)(Session&, std::span<double>)) {
    // The first fixed 0 only holds the place of k, which asksK fills in; the second entry is the
    // order. For KeepHighestArcs the values start as 0, 2, and an answer of 3 makes them 3, 2.
    // fixedCount is needed because the array cannot tell a 0 that was set from an unused entry.
    return AsksValues({.definition = &KeepExtremeArcsCommand,
                       .menuNeeds = line_order_params::MenuLinesNeeds,
                       .asked = 0,
                       .fixed = {0, order},
                       .fixedCount = 2},
                      asksK);
}
// The order and the function that asks k are chosen together. Both functions have the same type,
// so passing order 1 with AskHighestArcsKept would compile, and the box would then describe the
// opposite of what is done.
constexpr MenuCommand KeepLowestArcs = KeepExtremeItem(1, &AskLowestArcsKept);
// Whether further arcs with the same value as the k-th are kept is not fixed here. That option is
// bound to RememberedValues::KeepTiesAtKthValue by the check item under the same submenu.
constexpr MenuCommand KeepHighestArcs = KeepExtremeItem(2, &AskHighestArcsKept);
// The count 1 leaves one question; the needs are the same as for the other label commands.
constexpr MenuCommand DefaultLabelsPartitionItem =
    Asks(DefaultLabelsPartitionCommand, label_params::MenuRecordsNeeds, 1);
// The line-value transforms; Divide by ends on 0.
constexpr MenuCommand LineValuesToOne = AsksAll(LineValuesToOneCommand);
// Keeps the sign: 3.5 becomes 1 and -2 becomes -1, where LineValuesToOne would make both 1. Its
// row is in the Signed Network menu and not among the other line-value transforms.
constexpr MenuCommand SignedLineValuesToOne = AsksAll(SignedLineValuesToOneCommand);
// Multiplying takes whatever number is typed, 0 included, since the product is still defined. The
// division below needs a check of its answer.
constexpr MenuCommand MultiplyLineValuesItem = AsksAll(MultiplyLineValuesCommand);
// IsNotZero tests the answer before the run. In floating point a division by 0 would not stop the
// command but would leave infinities, or NaN for lines with value 0, in the network.
constexpr MenuCommand DivideLineValuesItem = AsksAllAccepting(DivideLineValuesCommand, &IsNotZero);
constexpr MenuCommand AddToLineValues = AsksAll(AddToLineValuesCommand);
// Min and Max with a constant are two definitions, shown under the submenu Constant. The rows Min
// Value and Max Value elsewhere in the table concern multiple lines or bidirected arcs and must
// not be bound to these.
constexpr MenuCommand MinWithConstant = AsksAll(MinWithConstantCommand);
constexpr MenuCommand MaxWithConstant = AsksAll(MaxWithConstantCommand);
constexpr MenuCommand AbsoluteLineValuesItem = AsksAll(AbsoluteLineValuesCommand);
// The absolute value goes first, since a negative number has no real square root: -9 gives 3.
constexpr MenuCommand AbsSqrtLineValuesItem = AsksAll(AbsSqrtLineValuesCommand);
constexpr MenuCommand TruncateLineValuesItem = AsksAll(TruncateLineValuesCommand);
constexpr MenuCommand ExpLineValuesItem = AsksAll(ExpLineValuesCommand);
constexpr MenuCommand LnLineValuesItem = AsksAll(LnLineValuesCommand);
constexpr MenuCommand PowerLineValuesItem = AsksAll(PowerLineValuesCommand);
// Works on line values. The Normalize - Max row under Traversal Weights has a similar name but is
// a remembered option, not a command.
constexpr MenuCommand NormalizeSum = AsksAll(NormalizeSumCommand);
constexpr MenuCommand NormalizeMax = AsksAll(NormalizeMaxCommand);

// Laplacian centrality: the item's direction.
constexpr MenuCommand LaplaceIn = Fixed(LaplacianCentralityVectorCommand, InputMode);
// The direction is the parameter that Fixed supplies, as for degree centrality, so no dialog is
// opened and the three Laplace rows share one definition.
constexpr MenuCommand LaplaceOut = Fixed(LaplacianCentralityVectorCommand, OutputMode);
constexpr MenuCommand LaplaceAll = Fixed(LaplacianCentralityVectorCommand, AllMode);

// Acyclic networks: the partitions of the first and of the last vertices, and
// the depth partition.
constexpr MenuCommand FirstVertices = AsksAll(FirstVerticesCommand);
// First and last vertices are told apart by definition and not by a fixed direction. The rows are
// captioned Select First Vertices and Select Last Vertices.
constexpr MenuCommand LastVertices = AsksAll(LastVerticesCommand);
constexpr MenuCommand DepthPartition = AsksAll(DepthPartitionCommand);
// Has a need for lines that the three partitions above do not get from the menu, which is why it
// is written with Asks and a count of 0.
constexpr MenuCommand TopologicalOrdering =
    Asks(TopologicalOrderingCommand, acyclic_params::MenuLinesNeeds, 0);

// The search numberings: the item's kind and strength.
constexpr MenuCommand DepthFirstStrong = Fixed(SearchNumberingCommand, DepthFirst, StrongSearch);
// Two values are fixed, and their order counts: first the kind of search, then its strength. The
// row is Depth first > Weak.
constexpr MenuCommand DepthFirstWeak = Fixed(SearchNumberingCommand, DepthFirst, WeakSearch);
constexpr MenuCommand BreadthFirstStrong =
    Fixed(SearchNumberingCommand, BreadthFirst, StrongSearch);
// Completes the four combinations of kind and strength. They share one definition, so a third kind
// of search would take two more constants and rows but no new definition.
constexpr MenuCommand BreadthFirstWeak = Fixed(SearchNumberingCommand, BreadthFirst, WeakSearch);

// Vertex indices that ask nothing.
constexpr MenuCommand ClusteringCC1 = AsksAll(ClusteringCC1Command);
constexpr MenuCommand ClusteringCC2 = AsksAll(ClusteringCC2Command);
// Placed directly under Create Vector and not under Centrality, although it too gives values for
// vertices.
constexpr MenuCommand StructuralHoles = AsksAll(StructuralHolesVectorCommand);
constexpr MenuCommand TriadicCensus = AsksAll(TriadicCensusCommand);

// Valued cores: the thresholds asked or the vector's, the item's direction.
constexpr MenuCommand ValuedCoresByStepIn = AsksThenFixed(ValuedCoresByStepCommand, 2, InputMode);
// The values run in the order first threshold, step, direction. The count 2 covers the two
// questions, and OutputMode then lands in the third place.
constexpr MenuCommand ValuedCoresByStepOut = AsksThenFixed(ValuedCoresByStepCommand, 2, OutputMode);
constexpr MenuCommand ValuedCoresByStepAll = AsksThenFixed(ValuedCoresByStepCommand, 2, AllMode);
// The thresholds come from the current vector, so nothing is asked and the direction is the first
// parameter, not the third as in the commands by step. The two definitions cannot be exchanged
// without changing the form around them.
constexpr MenuCommand ValuedCoresByVectorIn = Fixed(ValuedCoresByVectorCommand, InputMode);
constexpr MenuCommand ValuedCoresByVectorOut = Fixed(ValuedCoresByVectorCommand, OutputMode);
// The choice between sum and maximum is not passed here. The check item Use Max instead of Sum
// stands beside both submenus and is bound to RememberedValues::ValuedCoreUseMax.
constexpr MenuCommand ValuedCoresByVectorAll = Fixed(ValuedCoresByVectorCommand, AllMode);

// Generalized cores: the item's kind k is GeneralizedCores[k - 1].
constexpr MenuCommand GeneralizedCores[] = {
    Fixed(GeneralizedCoreVectorCommand, 1),  Fixed(GeneralizedCoreVectorCommand, 2),
    Fixed(GeneralizedCoreVectorCommand, 3),  Fixed(GeneralizedCoreVectorCommand, 4),
    Fixed(GeneralizedCoreVectorCommand, 5),  Fixed(GeneralizedCoreVectorCommand, 6),
    Fixed(GeneralizedCoreVectorCommand, 7),  Fixed(GeneralizedCoreVectorCommand, 8),
    Fixed(GeneralizedCoreVectorCommand, 9),  Fixed(GeneralizedCoreVectorCommand, 10),
    Fixed(GeneralizedCoreVectorCommand, 11), Fixed(GeneralizedCoreVectorCommand, 12),
};

// Reductions that ask nothing.
constexpr MenuCommand Subdivisions = AsksAll(SubdivisionsCommand);
constexpr MenuCommand McCabe = AsksAll(McCabeCommand);
// The conditions come from the hierarchy reduction's own menu list, so this one is written with
// Asks while its neighbours use AsksAll.
constexpr MenuCommand HierarchyReduction =
    Asks(ReduceByHierarchyCommand, hierarchy_reduction_params::MenuReduceNeeds, 0);

// Centralities from breadth-first searches: the item's direction; proximity
// prestige asks the maximal distance first.
constexpr MenuCommand ClosenessIn = Fixed(ClosenessVectorCommand, InputMode);
// The value fixed is the direction in which distances are followed. On a network with arcs, input
// and output closeness generally differ, so the three rows are not interchangeable.
constexpr MenuCommand ClosenessOut = Fixed(ClosenessVectorCommand, OutputMode);
constexpr MenuCommand ClosenessAll = Fixed(ClosenessVectorCommand, AllMode);
// Has no direction, so Betweenness is a single row where closeness and proximity prestige each
// have a submenu of three.
constexpr MenuCommand Betweenness = AsksAll(BetweennessVectorCommand);
// The maximal distance is asked as the first value and the direction follows as the second. With a
// count of 0 the direction would land in the place of the distance.
constexpr MenuCommand ProximityIn = AsksThenFixed(ProximityPrestigeVectorsCommand, 1, InputMode);
constexpr MenuCommand ProximityOut = AsksThenFixed(ProximityPrestigeVectorsCommand, 1, OutputMode);
constexpr MenuCommand ProximityAll = AsksThenFixed(ProximityPrestigeVectorsCommand, 1, AllMode);

// Islands > Line Weights: the sizes asked, the simple form fixed, the
// network mode from Generate Network with Islands.
constexpr MenuCommand LineIslandsItem(double simple) {
    // The values are laid out by position: 0 and 1 are the two sizes the user gives, 2 is the
    // simple form, and 3 is the network mode, which is left to the function set below.
    MenuCommand c = AsksThenFixed(LineIslandsCommand, 2, simple);
    // AsksThenFixed has no place for a need list, so the condition on lines is added to the
    // finished command.
    c.menuNeeds = island_params::LinesNeeds;
    // Turns the check mark in values[3] into the mode the run understands, asking about a new
    // network when the current one is large. Left out, the run would get the bare check mark, and
    // an unchecked item would pass 0, the mode that changes the network in place.
    c.asksValues = &IslandsNetworkModeAsked;
    return c;
}
constexpr MenuCommand LineIslands = LineIslandsItem(0);
// Differs from LineIslands in the third value alone. The conditions, the sizes asked and the
// network mode come from the same function, so the two rows cannot drift apart.
constexpr MenuCommand SimpleLineIslands = LineIslandsItem(1);

// Main paths: the local searches ask the tolerance; the marking is the
// check mark of Mark Main Paths as Multirelational Network.
constexpr MenuCommand ForwardLocalMainPath = Asks(ForwardLocalMainPathCommand, {}, 1);
// The empty braces mean that the menu adds no condition here. The 1 is the tolerance, which the
// forward search above asks too.
constexpr MenuCommand BackwardLocalMainPath = Asks(BackwardLocalMainPathCommand, {}, 1);
constexpr MenuCommand LocalMainPathThroughCluster = Asks(LocalMainPathThroughClusterCommand, {}, 1);
// Asks nothing, because a global search has no tolerance. The cluster it goes through is the
// current one and is no parameter of the item.
constexpr MenuCommand GlobalMainPathThroughCluster =
    Asks(GlobalMainPathThroughClusterCommand, {}, 0);
// Uses LinesNeeds, the list that also makes TwoVertexFlow end without a word on a network without
// lines. The forward and backward searches do not have it.
constexpr MenuCommand GlobalMainPath = Asks(GlobalMainPathCommand, main_path_params::LinesNeeds, 0);
// A local search, so the tolerance is asked, but with the need for lines that the other local
// searches leave out. Both arguments matter when this is copied for a new search.
constexpr MenuCommand KeyRouteLocalMainPath =
    Asks(KeyRouteLocalMainPathCommand, main_path_params::LinesNeeds, 1);
// The row's caption is Key-Route, the same as for the local form; the submenu Global Search or
// Local Search tells them apart, so check the parent row when binding.
constexpr MenuCommand KeyRouteGlobalMainPath =
    Asks(KeyRouteGlobalMainPathCommand, main_path_params::LinesNeeds, 0);
// Asks two values and shares the need for lines with the key-route searches. Its row stands beside
// Main Paths, not inside it.
constexpr MenuCommand CriticalPathMethod =
    Asks(CriticalPathMethodCommand, main_path_params::LinesNeeds, 2);

// Diameter, geodesics, ring counts, Pathfinder and degree assortativity: the
// 3-ring, Pathfinder and assortativity items end without a word on a
// network without lines, the 4-ring items run there.
constexpr MenuCommand Diameter = AsksAll(DiameterCommand);
// The result is a pair of matrices according to the row's caption, whereas Diameter above only
// concerns the longest shortest path.
constexpr MenuCommand Geodesics = AsksAll(GeodesicsCommand);
// Takes a plain int, so a number from the 4-ring list would be accepted as well and count
// something else. Pass the constants whose names begin with Three.
constexpr MenuCommand ThreeRings(int kind) {
    MenuCommand c = Fixed(ThreeRingsCommand, kind);
    // Fixed attaches no needs, so without this line the 3-ring items would run on a network
    // without lines, as the 4-ring items do.
    c.menuNeeds = distance_params::MenuLinesNeeds;
    return c;
}
constexpr MenuCommand ThreeRingsUndirected = ThreeRings(ThreeUndirected);
// The row has the designer name Out2 but the caption Shortcuts; the constant follows the caption.
constexpr MenuCommand ThreeRingsShortcuts = ThreeRings(ThreeShortcuts);
constexpr MenuCommand ThreeRingsTransitive = ThreeRings(ThreeTransitive);
constexpr MenuCommand ThreeRingsCyclic = ThreeRings(ThreeCyclic);
constexpr MenuCommand ThreeRingsAll = ThreeRings(ThreeAll);
// Uses Fixed directly and not a helper like ThreeRings, because these items have no need for lines
// to attach. Adding one would make them end silently on a network they handle now.
constexpr MenuCommand FourRingsCyclic = Fixed(FourRingsCommand, FourCyclic);
constexpr MenuCommand FourRingsDiamond = Fixed(FourRingsCommand, FourDiamond);
constexpr MenuCommand FourRingsGenealogical = Fixed(FourRingsCommand, FourGenealogical);
constexpr MenuCommand FourRingsTransitive = Fixed(FourRingsCommand, FourTransitive);
constexpr MenuCommand FourRingsAll = Fixed(FourRingsCommand, FourAll);
constexpr MenuCommand FourRingsShortcuts = Fixed(FourRingsCommand, FourShortcuts);
constexpr MenuCommand FourRingsUndirected = Fixed(FourRingsCommand, FourUndirected);
// Asks one value. Its needs are the list the 3-ring and assortativity items use, so a change to
// distance_params::MenuLinesNeeds reaches all three groups.
constexpr MenuCommand Pathfinder = Asks(PathfinderCommand, distance_params::MenuLinesNeeds, 1);
// The two directions are fixed in this order, source first and then target. Both are plain ints,
// so swapping them compiles and turns Input-Output into Output-Input.
constexpr MenuCommand Assortativity(int source, int target) {
    MenuCommand c = Fixed(AssortativityByDegreesCommand, source, target);
    // Source and target land in the first and second place of the definition, with nothing asked
    // before them.
    c.menuNeeds = distance_params::MenuLinesNeeds;
    return c;
}
constexpr MenuCommand AssortativityInIn = Assortativity(InputMode, InputMode);
// Input degree at the source and output degree at the target; AssortativityOutIn below is the
// reverse. The two captions are easy to confuse in the table, where the designer names are InOut2
// and OutputInput1.
constexpr MenuCommand AssortativityInOut = Assortativity(InputMode, OutputMode);
constexpr MenuCommand AssortativityOutIn = Assortativity(OutputMode, InputMode);
constexpr MenuCommand AssortativityOutOut = Assortativity(OutputMode, OutputMode);
// Above the Limit for Large Network the item asks before it computes every
// distance.
constexpr MenuCommand DistanceDistribution =
    AsksFirst(AsksAll(DistanceDistributionAllCommand), &AllDistancesAccepted);

// Multiple relations: the items between line values and relation numbers end
// without a word on a network without lines; Line Values -> Relation Numbers
// asks whether the lines' labels label the relations.
constexpr MenuCommand ThreeModeNetwork = AsksAll(ThreeModeNetworkCommand);
// Selecting relations ends without a word on a network without lines.
constexpr MenuCommand SelectRelationsItem =
    Asks(SelectRelationsCommand, relation_params::MenuLinesNeeds, 0);
// Puts the chosen relations into separate networks, where SelectRelationsItem puts them into one.
// Both have the same need for lines and let the definition decide what is asked.
constexpr MenuCommand ExtractRelationsItem =
    Asks(ExtractRelationsCommand, relation_params::MenuLinesNeeds, 0);
// Has no need for lines from the menu, unlike the commands around it.
constexpr MenuCommand CanonicalRelations = AsksAll(CanonicalRelationsCommand);
// Changing relation numbers ends without a word on a network without lines.
constexpr MenuCommand ChangeRelationItem =
    Asks(ChangeRelationCommand, relation_params::MenuLinesNeeds, 1);
// The reverse of ValuesToRelations, and without its question: the labels matter only when
// relations are being made.
constexpr MenuCommand RelationsToValues =
    Asks(RelationsToValuesCommand, relation_params::MenuLinesNeeds, 0);
// AsksWhich lets ValuesToRelationsPicked name the definition that runs, either the one given here
// or the form with labels. The definition given here still supplies the row's log code when the
// table is built.
constexpr MenuCommand ValuesToRelations = AsksWhich(
    Asks(ValuesToRelationsCommand, relation_params::MenuLinesNeeds, 0), &ValuesToRelationsPicked);

// Reports, partitions and vectors that ask nothing.
constexpr MenuCommand NetworkIndices = AsksAll(NetworkIndicesInfoCommand);
// The row's designer name is RelinkingIndex1, although its caption is Info and it runs the acyclic
// network report.
constexpr MenuCommand AcyclicInfo = AsksAll(AcyclicNetworkInfoCommand);
// This and the next command are two of the three rows under Depth Partition. The third, Acyclic,
// runs DepthPartition from further up.
constexpr MenuCommand GenealogicalLayers = AsksAll(GenealogicalLayersCommand);
constexpr MenuCommand GenerationalLayers = AsksAll(GenerationalLayersCommand);
// Shown under the submenu + Partition, since the item works with a partition as well as the
// network.
constexpr MenuCommand GeneticStructure = AsksAll(GeneticStructureVectorsCommand);
// Traversal weights and probabilistic flow end without a word on a network
// without lines.
constexpr MenuCommand SearchPathCount =
    Asks(SearchPathCountCommand, traversal_params::MenuLinesNeeds, 0);
// The three traversal counts are three definitions. How the weights are normalized is not passed
// here: four radio items under Normalization of Weights change flags in RememberedValues, with
// Normalize - Flow checked at first.
constexpr MenuCommand SearchPathLinkCount =
    Asks(SearchPathLinkCountCommand, traversal_params::MenuLinesNeeds, 0);
constexpr MenuCommand SearchPathNodePair =
    Asks(SearchPathNodePairCommand, traversal_params::MenuLinesNeeds, 0);
// Stands beside Traversal Weights in the same submenu, but has its own need list, so a change to
// the traversal needs does not reach it.
constexpr MenuCommand ProbabilisticFlow =
    Asks(ProbabilisticFlowVectorCommand, flow_params::MenuLinesNeeds, 0);
// The row is under Signed Network > Info. The need for lines comes from the list of the partition
// indices.
constexpr MenuCommand ZelenyIndices =
    Asks(ZelenyIndicesVectorsCommand, partition_index_params::MenuLinesNeeds, 0);
// The structural reduction and the preprint transformation; the latter ends
// without a word on a network without lines.
constexpr MenuCommand FlowGraphReduction = AsksAll(FlowGraphReductionCommand);
// Asks nothing, but uses Asks for the sake of the need list; FlowGraphReduction above has none and
// is written with AsksAll.
constexpr MenuCommand Preprint =
    Asks(PreprintTransformationCommand, acyclic_transform_params::MenuLinesNeeds, 0);

// The 2-mode cores refuse a 1-mode network.
constexpr MenuCommand TwoModeCore =
    Asks(TwoModeCoreCommand, two_mode_core_params::MenuTwoModeNeeds, 2);
// The valued form has its own definition but the same shape as TwoModeCore: two values asked after
// the check for a 2-mode network.
constexpr MenuCommand ValuedTwoModeCore =
    Asks(ValuedTwoModeCoreCommand, two_mode_core_params::MenuTwoModeNeeds, 2);
constexpr MenuCommand TwoModeCoreReview =
    Asks(TwoModeCoreReviewCommand, two_mode_core_params::MenuTwoModeNeeds, 2);
// The border asks nothing, hence the count 0, while the other three 2-mode core items ask two
// values each.
constexpr MenuCommand TwoModeCoreBorder =
    Asks(TwoModeCoreBorderVectorsCommand, two_mode_core_params::MenuTwoModeNeeds, 0);

// The report asks which line values to list (1000000000), and the least
// number of lines of a relation (below 0).
constexpr int AsksLineValues = 1000000000;
// The second value is a request and not a number of lines: when the report meets AsksLineValues it
// puts the question itself. Fixed therefore does not mean that the user is asked nothing, only
// that the item opens no dialog of its own beforehand. The number fits a 32-bit int.
constexpr MenuCommand GeneralInfo = Fixed(GeneralNetworkInfoCommand, 0, AsksLineValues);
// Pairs a test with the text shown when it fails, so the user learns which kind of network to
// select.
constexpr Need TwoModeInfoNeeds[] = {{&HasTwoModeNetwork, "Select a 2-Mode Network first."}};
// Passes the same two values as GeneralInfo and so gives the same report. WithOwnNeeds adds the
// condition that sets the item apart, which keeps the 2-mode entry from reporting on a 1-mode
// network.
constexpr MenuCommand TwoModeInfo =
    WithOwnNeeds(Fixed(GeneralNetworkInfoCommand, 0, AsksLineValues), TwoModeInfoNeeds);
constexpr Need RelationsInfoNeeds[] = {{&HasNonEmptyNetwork, ""}};
// The fixed -1 is below 0, which makes the report ask for the least number of lines of a relation
// itself. A value of 0 or more would be taken as the answer, and the question would not appear.
constexpr MenuCommand RelationsInfo = {.definition = &RelationsInfoCommand,
                                       .menuNeeds = RelationsInfoNeeds,
                                       .asked = 0,
                                       .fixed = {-1},
                                       .fixedCount = 1};
// Temporal Network > Info asks the time points and the least number of
// vertices (-1) once the time records are checked.
constexpr MenuCommand SymmetricAcyclic =
    Asks(SymmetricAcyclicCommand, symmetric_acyclic_params::MenuNeeds, 0);
// AsksFirst is the outer wrapper, so the time records are looked at before anything is asked. The
// -1 is then the signal for the report to ask for the least number of vertices. Generate in Time
// uses another check, CheckTimeRecords.
constexpr MenuCommand TemporalInfo = AsksFirst(Fixed(TemporalInfoCommand, -1), &ConfirmTimeRecords);
// Generate in Time: the time points after the check of the time records;
// each item fixes the kind (an interval, only different), the interval's
// dialog asks no step.
constexpr MenuCommand NetworksInTimeAll =
    AsksFirst(AsksThenFixed(NetworksInTimeCommand, 3, 0), &CheckTimeRecords);
// Three values are asked and two follow by position: the fourth, 0, says that this is not an
// interval, and the fifth, 1, keeps only networks that differ. NetworksInTimeAll fixes the 0 and
// leaves the fifth value unset. The fields are written out because two values follow the
// questions.
constexpr MenuCommand NetworksInTimeOnlyDifferent =
    AsksFirst({.definition = &NetworksInTimeCommand, .asked = 3, .fixed = {0, 1}, .fixedCount = 2},
              &CheckTimeRecords);
// Only two values are asked, so the first fixed 1 lands in the third place, the step, and the
// second in the fourth, which marks an interval. Compared with the command above, the same list
// position means something else because the count asked is smaller. The item also has a caption of
// its own.
constexpr MenuCommand NetworksInTimeInterval =
    AsksFirst({.definition = &NetworksInTimeCommand,
               .asked = 2,
               .fixed = {1, 1},
               .fixedCount = 2,
               .caption = "Generate Network within Interval"},
              &CheckTimeRecords);

// NetworkMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow NetworkMenuTable[] = {
    Item(1, "Random1", "Create Random Network"),
    Item(2, "ErdosRenyi1", "Bernoulli/Poisson"),
    Item(3, "Undirected1", "Undirected"),
    Item(4, "General2", "General").Runs(generator_items::BernoulliPoissonUndirected),
    Item(4, "Bipartite1", "Bipartite").Runs(generator_items::BernoulliPoissonBipartiteUndirected),
    Item(4, "N2Mode1", "2-Mode").Runs(generator_items::BernoulliPoissonTwoMode),
    Item(3, "Directed1", "Directed"),
    Item(4, "General3", "General").Runs(generator_items::BernoulliPoissonDirected),
    Item(4, "Acyclic2", "Acyclic").Runs(generator_items::BernoulliPoissonAcyclic),
    Item(4, "Bipartite2", "Bipartite").Runs(generator_items::BernoulliPoissonBipartiteDirected),
    Item(4, "AcyclicBipartite1", "Acyclic Bipartite")
        .Runs(generator_items::BernoulliPoissonAcyclicBipartite),
    Item(2, "ScaleFree1", "Scale Free"),
    Item(3, "Undirected3", "Undirected").Runs(generator_items::ScaleFreeUndirected),
    Item(3, "Directed2", "Directed").Runs(generator_items::ScaleFreeDirected),
    Item(3, "Acyclic3", "Acyclic").Runs(generator_items::ScaleFreeAcyclic),
    Item(3, "Adding1", "Adding"),
    Item(4, "Free1", "Free").Shows(&RememberedValues::ScaleFreeFree).Checked(),
    Item(2, "SmallWorld1", "Small World").Runs(generator_items::SmallWorld),
    Item(2, "ExtendedModel1", "Extended Model").Runs(generator_items::ExtendedModel),
    Item(2, "NoofLines1", "Total No. of Arcs").Runs(generator_items::FixedArcs),
    Item(2, "VertexDegree1", "Vertices Output Degree").Runs(generator_items::FixedOutDegree),
    Item(1, "CreateNewNetwork1", "Create New Network"),
    Item(2, "EmptyNetwork1", "Empty Network").Runs(generator_items::EmptyNetwork),
    Item(2, "CompleteNetwork1", "Complete Network"),
    Item(3, "Undio1", "Undirected").Runs(generator_items::CompleteUndirected),
    Item(3, "Directed4", "Directed").Runs(generator_items::CompleteDirected),
    Item(2, "Transform1", "Transform"),
    Item(3, "N1Mode2", "Transpose 1-Mode").Runs(Transpose),
    Item(3, "Remove1", "Remove"),
    Item(4, "selectedvertices1", "Selected Vertices").Runs(RemoveSelectedVertices),
    Item(4, "Edges1", "all Edges").Runs(RemoveEdges),
    Item(4, "Arcs1", "all Arcs").Runs(RemoveArcs),
    Item(4, "MultipleLines1", "Multiple Lines"),
    Item(5, "SumValues1", "Sum Values").Runs(SimplifySum),
    Item(5, "DonotSum1", "Number of Lines").Runs(SimplifyNumber),
    Item(5, "Min1", "Min Value").Runs(SimplifyMin),
    Item(5, "Max2", "Max Value").Runs(SimplifyMax),
    Item(5, "SingleLine1", "Single Line").Runs(SimplifySingle),
    Item(4, "Loops1", "Loops").Runs(RemoveLoops),
    Item(4, "lineswithvalue1", "Lines with Value"),
    Item(5, "lowerthan1", "lower than").Runs(RemoveLowerThan),
    Item(5, "higherthan1", "higher than").Runs(RemoveHigherThan),
    Item(5, "withininterval1", "within interval").Runs(RemoveWithinInterval),
    Item(4, "allArcsfromeachVertexexcept1", "all Arcs from each Vertex except"),
    Item(5, "Ascending1", "k with Lowest Line Values").Runs(KeepLowestArcs),
    Item(5, "Descending1", "k with Highest Line Values").Runs(KeepHighestArcs),
    Item(5, "Keeplineswithvaluesequaltothekthvalue1",
         "Keep Arcs with Value equal to the k-th Value")
        .Shows(&RememberedValues::KeepTiesAtKthValue),
    Item(4, "Triangle1", "Triangle"),
    Item(5, "Lower1", "Lower").Runs(RemoveLower),
    Item(5, "Upper1", "Upper").Runs(RemoveUpper),
    Item(3, "Add2", "Add"),
    Item(4, "CopyEnlarge1", "Vertices").Runs(AddVertices),
    Item(4, "VertexLabels2", "Vertex Labels").Shown(HideInLarge),
    Item(5, "StandardVertexLabels1", "Default").Runs(DefaultVertexLabels),
    Item(5, "VerticesLabelsfromFile1", "from File(s)").Runs(LabelsFromFiles),
    Item(5, "VertexLabelsandDescriptionsfromFile1", "and Descriptions from File(s)")
        .Runs(LabelsAndDescriptionsFromFiles),
    Item(4, "PutLineValuestoLabels1", "Line Labels as Line Values")
        .Runs(LineValuesAsLabelsItem)
        .Shown(HideInLarge),
    Item(4, "SiblingEdges1", "Sibling Edges"),
    Item(5, "Input18", "Input").Runs(SiblingEdgesInput),
    Item(5, "Output19", "Output").Runs(SiblingEdgesOutput),
    Item(3, "EdgesArcs1", "Edges->Arcs").Runs(EdgesToArcs),
    Item(3, "ArcsToEdges1", "Arcs->Edges"),
    Item(4, "All6", "All").Runs(ArcsToEdgesAll),
    Item(4, "Bidirectedonly1", "Bidirected only"),
    Item(5, "SumValues2", "Sum Values").Runs(BidirectedToEdgesSum),
    Item(5, "MinValue1", "Min Value").Runs(BidirectedToEdgesMin),
    Item(5, "MaxValue1", "Max Value").Runs(BidirectedToEdgesMax),
    Item(3, "BidirectedArcsToArc1", "Bidirected Arcs -> Arc"),
    Item(4, "MinValue2", "Select Min Value").Runs(BidirectedToArcMin),
    Item(4, "MaxValue2", "Select Max Value").Runs(BidirectedToArcMax),
    Item(3, "LineValues4", "Line Values"),
    Item(4, "SetAllLineValuesto11", "Set All Line Values to 1").Runs(LineValuesToOne),
    Item(4, "Recode1", "Recode").Runs(RecodeLineValues),
    Item(4, "Multiplyby2", "Multiply by").Runs(MultiplyLineValuesItem),
    Item(4, "Divideby2", "Divide by").Runs(DivideLineValuesItem),
    Item(4, "AddConstant1", "Add Constant").Runs(AddToLineValues),
    Item(4, "Constant1", "Constant"),
    Item(5, "Min6", "Min").Runs(MinWithConstant),
    Item(5, "Max7", "Max").Runs(MaxWithConstant),
    Item(4, "Absolute1", "Absolute").Runs(AbsoluteLineValuesItem),
    Item(4, "AbsoluteSqrt1", "Absolute + Sqrt").Runs(AbsSqrtLineValuesItem),
    Item(4, "Truncate2", "Truncate").Runs(TruncateLineValuesItem),
    Item(4, "Exp2", "Exp").Runs(ExpLineValuesItem),
    Item(4, "Ln2", "Ln").Runs(LnLineValuesItem),
    Item(4, "Power2", "Power").Runs(PowerLineValuesItem),
    Item(4, "Normalize2", "Normalize"),
    Item(5, "Sum3", "Sum").Runs(NormalizeSum),
    Item(5, "Max5", "Max").Runs(NormalizeMax),
    Item(4, "ReplaceArcValueswithRanks1", "Replace Arc Values with Ranks"),
    Item(5, "Ascending2", "Ascending").Runs(RankArcsAscending),
    Item(5, "Descending2", "Descending").Runs(RankArcsDescending),
    Item(3, "Reduction2", "Reduction").Shown(HideInLarge),
    Item(4, "Degree3", "Degree"),
    Item(5, "Input3", "Input").Runs(reduction_items::Input),
    Item(5, "Output4", "Output").Runs(reduction_items::Output),
    Item(5, "All5", "All").Runs(reduction_items::All),
    Item(5, "VerticesinClusteronly1", "Vertices in Cluster only")
        .Shows(&RememberedValues::DegreeReductionInClusterOnly),
    Item(4, "Pathfinder1", "Pathfinder*").Runs(Pathfinder),
    Item(4, "Hierarchy3", "Hierarchy").Runs(HierarchyReduction),
    Item(4, "Betweenness1", "Subdivisions").Runs(Subdivisions),
    Item(4, "McCabe1", "Design (McCabe)").Runs(McCabe),
    Item(4, "Structuralflowgraph1", "Structural (Flow Graph)")
        .Shown(HideInLarge)
        .Runs(FlowGraphReduction),
    Item(3, "SortLines1", "Sort Lines"),
    Item(4, "AroundVertices1", "Neighbours around Vertices").Runs(SortLines),
    Item(4, "LineValues3", "Line Values"),
    Item(5, "Asc1", "Ascending").Runs(SortLinesAscending),
    Item(5, "Desc1", "Descending").Runs(SortLinesDescending),
    Item(4, "LineValuesaroundVertices1", "Line Values around Vertices"),
    Item(5, "Ascending3", "Ascending").Runs(SortRingsAscending),
    Item(5, "Descending3", "Descending").Runs(SortRingsDescending),
    Item(3, "ReplaceLoopswithDuplicatesofVertices1", "Replace Loops with Duplicates of Vertices"),
    Item(4, "DuplicateonlyVertices1", "Duplicate only Vertices").Runs(DuplicateOnlyVertices),
    Item(4, "DupplicatealsoIncidentLines1", "Duplicate also Incident Lines")
        .Runs(DuplicateAlsoIncidentLines),
    Item(3, "N1Modeto2Mode1", "1-Mode to 2-Mode").Runs(OneModeToTwoModeItem),
    Item(3, "IncidenceNetwork1", "Incidence Network").Runs(IncidenceNetwork),
    Item(2, "withRingCountsstoredasLineValues1", "with Ring Counts stored as Line Values"),
    Item(3, "N3Rings1", "3-Rings"),
    Item(4, "Undirected2", "Undirected").Runs(ThreeRingsUndirected),
    Item(4, "Directed3", "Directed"),
    Item(5, "Out2", "Shortcuts").Runs(ThreeRingsShortcuts),
    Item(5, "Transitive1", "Transitive").Runs(ThreeRingsTransitive),
    Item(5, "Cyclic1", "Cyclic").Runs(ThreeRingsCyclic),
    Item(5, "All23", "All").Runs(ThreeRingsAll),
    Item(3, "N4Rings1", "4-Rings"),
    Item(4, "Directed5", "Directed"),
    Item(5, "Cyclic2", "Cyclic").Runs(FourRingsCyclic),
    Item(5, "Diamond1", "Diamond").Runs(FourRingsDiamond),
    Item(5, "Genealogical1", "Genealogical").Runs(FourRingsGenealogical),
    Item(5, "Transitive2", "Transitive").Runs(FourRingsTransitive),
    Item(5, "All32", "All").Runs(FourRingsAll),
    Item(5, "Shortcuts1", "Shortcuts").Runs(FourRingsShortcuts),
    Item(4, "Undirected5", "Undirected").Runs(FourRingsUndirected),
    Item(2, "Bicomponents2", "with Bi-Connected Components stored as Relation Numbers")
        .Runs(Bicomponents),
    Item(2, "SubNetworkwithPaths1", "SubNetwork with Paths"),
    Item(3, "Oneshortest1", "One Shortest Path between Two Vertices").Runs(OneShortestPath),
    Item(3, "Allshortest1", "All Shortest Paths between Two Vertices").Runs(AllShortestPaths),
    Item(3, "Porecje1", "Walks with Limited Length between Two Vertices").Runs(LimitedWalks),
    Item(3, "LongestShortest1", "Info on Diameter").Shown(HideInLarge).Runs(Diameter),
    Item(3, "GeodesicsMatrix1", "Geodesics Matrices*").Shown(HideInLarge).Runs(Geodesics),
    Item(2, "SubNetworkwithFlows1", "SubNetwork with Flows"),
    Item(3, "SelectedPair1", "Maximum Flow between Two Vertices").Runs(TwoVertexFlow),
    Item(3, "PairsinCluster1", "Maximum Flow between Pairs in Cluster*").Runs(PairsInClusterFlow),
    Item(1, "CreatePartition2", "Create Partition"),
    Item(2, "Degree1", "Degree"),
    Item(3, "Inout1", "Input").Runs(DegreesIn),
    Item(3, "Output1", "Output").Runs(DegreesOut),
    Item(3, "All1", "All").Runs(DegreesAll),
    Item(2, "Components1", "Components"),
    Item(3, "Weak1", "Weak").Key("Ctrl+W").Runs(WeakComponentsItem),
    Item(3, "Strong1", "Strong").Runs(StrongComponentsItem),
    Item(3, "StrongPeriodic1", "Strong-Periodic").Runs(PeriodicComponentsItem),
    Item(2, "kNeighbours1", "k-Neighbours"),
    Item(3, "Input2", "Input").Runs(KNeighboursIn),
    Item(3, "Output3", "Output").Runs(KNeighboursOut),
    Item(3, "All3", "All").Key("Ctrl+N").Runs(KNeighboursAll),
    Item(2, "kCore1", "k-Core"),
    Item(3, "Input1", "Input").Runs(CoresIn),
    Item(3, "Output2", "Output").Runs(CoresOut),
    Item(3, "All2", "All").Key("Ctrl+O").Runs(CoresAll),
    Item(2, "ValuedCore1", "Valued Core"),
    Item(3, "FirstThresholdandStep2", "First Threshold and Step"),
    Item(4, "Input9", "Input").Runs(ValuedCoresByStepIn),
    Item(4, "Output10", "Output").Runs(ValuedCoresByStepOut),
    Item(4, "All12", "All").Runs(ValuedCoresByStepAll),
    Item(3, "SelectedThresholds1", "Selected Thresholds"),
    Item(4, "Input10", "Input").Runs(ValuedCoresByVectorIn),
    Item(4, "Output11", "Output").Runs(ValuedCoresByVectorOut),
    Item(4, "All13", "All").Runs(ValuedCoresByVectorAll),
    Item(3, "UseMaxinsteadofSum1", "Use Max instead of Sum")
        .Shows(&RememberedValues::ValuedCoreUseMax),
    Item(2, "pCliques1", "p-Cliques"),
    Item(3, "Strong2", "Strong").Tag(1).Runs(network_vector_items::PCliquesStrong),
    Item(3, "Weak2", "Weak").Tag(2).Runs(network_vector_items::PCliquesWeak),
    Item(2, "Communities1", "Communities"),
    Item(3, "LouvainMethod1", "Louvain Method"),
    Item(4, "LouvainCommunityDetectionAllPasses1", "Multi-Level Coarsening + Single Refinement")
        .Runs(PlainLouvain),
    Item(4, "RunMultiLevelLocalSearch1", "Multi-Level Coarsening + Multi-Level Refinement")
        .Runs(PlainLouvainMultiLevel),
    Item(3, "VOSClustering1", "VOS Clustering"),
    Item(4, "MultiLevelCoarseningSingleRefinement1", "Multi-Level Coarsening + Single Refinement")
        .Runs(VosSingle),
    Item(4, "MultiLevelCoarseningMultiLevelRefinement1",
         "Multi-Level Coarsening + Multi-Level Refinement")
        .Runs(VosMultiLevel),
    Item(2, "LabelPropagation1", "Label Propagation"),
    Item(3, "Standard1", "Standard"),
    Item(4, "RandomStart1", "Random Start").Runs(PlainLabelPropagation),
    Item(4, "OptimizePartition1", "Optimize Partition").Runs(PlainLabelPropagationOptimize),
    Item(3, "Fast1", "Fast"),
    Item(4, "RandomStart2", "Random Start").Runs(PlainFastLabelPropagation),
    Item(4, "OptimizePartition2", "Optimize Partition").Runs(PlainFastLabelPropagationOptimize),
    Item(2, "Islands1", "Islands"),
    Item(3, "LineWeights1", "Line Weights").Runs(LineIslands),
    Item(3, "LineWeightsSimple1", "Line Weights [Simple]").Runs(SimpleLineIslands),
    Item(3, "RemoveCorrespondingLinesfromNetwork1", "Generate Network with Islands")
        .Shows(&RememberedValues::IslandsNetwork),
    Item(2, "Blockmodeling1", "Blockmodeling*").Shown(HideInLarge),
    Item(3, "Random3", "Random Start").Runs(&Random3Click).When(&HasBlockmodelingWindows),
    Item(3, "Partition5", "Optimize Partition")
        .Runs(&Partition5Click)
        .When(&HasBlockmodelingWindows),
    Item(3, "Simple1", "Restricted Options")
        .Shows(&RememberedValues::BlockmodelRestricted)
        .Checked(),
    Item(3, "ShortReport1", "Short Report")
        .Shows(&RememberedValues::BlockmodelShortReport)
        .Checked(),
    Item(2, "BowTie11", "Bow-Tie").Runs(network_vector_items::BowTie),
    Item(2, "VertexLabels1", "Vertex Labels")
        .Shown(HideInLarge)
        .Runs(network_vector_items::LabelsPartition),
    Item(2, "RegularExpressiononVertexLabels1", "Vertex Labels matching Regular Expression")
        .Shown(HideInLarge)
        .Runs(RegexPartition),
    Item(2, "VertexShapes1", "Vertex Shapes")
        .Shown(HideInLarge)
        .Runs(network_vector_items::ShapesPartition),
    Item(2, "Defaultlabelspartition1", "Default Labels Partition")
        .Runs(DefaultLabelsPartitionItem)
        .Shown(HideInLarge),
    Item(1, "CreateVector1", "Create Vector"),
    Item(2, "Centrality1", "Centrality"),
    Item(3, "Degree2", "Degree"),
    Item(4, "Input28", "Input").Runs(DegreeCentralityIn),
    Item(4, "Output30", "Output").Runs(DegreeCentralityOut),
    Item(4, "All34", "All").Key("Ctrl+D").Runs(DegreeCentralityAll),
    Item(3, "WeightedDegree1", "Weighted Degree"),
    Item(4, "Input22", "Input").Tag(0).Runs(network_vector_items::LineSumIn),
    Item(4, "Output23", "Output").Tag(1).Runs(network_vector_items::LineSumOut),
    Item(4, "All25", "All").Tag(2).Runs(network_vector_items::LineSumAll),
    Item(3, "Closeness1", "Closeness"),
    Item(4, "Input17", "Input").Runs(ClosenessIn),
    Item(4, "Output18", "Output").Runs(ClosenessOut),
    Item(4, "All21", "All").Runs(ClosenessAll),
    Item(3, "Betweenness2", "Betweenness").Runs(Betweenness),
    Item(3, "HubsAuyhorities1", "Hubs-Authorities").Runs(HubsAuthorities),
    Item(3, "ProximityPrestige1", "Proximity Prestige"),
    Item(4, "Input19", "Input").Runs(ProximityIn),
    Item(4, "Output20", "Output").Runs(ProximityOut),
    Item(4, "All22", "All").Runs(ProximityAll),
    Item(3, "Laplace1", "Laplace"),
    Item(4, "Input30", "Input").Runs(LaplaceIn),
    Item(4, "Output32", "Output").Runs(LaplaceOut),
    Item(4, "All36", "All").Runs(LaplaceAll),
    Item(3, "Centers1", "Centers").Runs(Centers),
    Item(3, "LineValues2", "Line Values"),
    Item(4, "Min11", "Min"),
    Item(5, "Input23", "Input").Tag(0).Runs(network_vector_items::LineMinIn),
    Item(5, "Output24", "Output").Tag(1).Runs(network_vector_items::LineMinOut),
    Item(5, "All26", "All").Tag(2).Runs(network_vector_items::LineMinAll),
    Item(4, "Max8", "Max"),
    Item(5, "Min4", "Input").Tag(0).Runs(network_vector_items::LineMaxIn),
    Item(5, "Output25", "Output").Tag(1).Runs(network_vector_items::LineMaxOut),
    Item(5, "All27", "All").Tag(2).Runs(network_vector_items::LineMaxAll),
    Item(2, "GetCoordinate1", "Get Coordinate").Shown(HideInLarge),
    Item(3, "x1", "x").Tag(1).Runs(network_vector_items::CoordinateX),
    Item(3, "y1", "y").Tag(2).Runs(network_vector_items::CoordinateY),
    Item(3, "z1", "z").Tag(3).Runs(network_vector_items::CoordinateZ),
    Item(3, "aLL7", "All").Runs(network_vector_items::AllCoordinates),
    Item(2, "ClusteringCoefficients1", "Clustering Coefficients"),
    Item(3, "C11", "CC1").Runs(ClusteringCC1),
    Item(3, "C21", "CC2").Runs(ClusteringCC2),
    Item(2, "StructuralHoles1", "Structural Holes").Runs(StructuralHoles),
    Item(2, "GeneralizedCore1", "Generalized Core"),
    Item(3, "PcoreDegree1", "Degree"),
    Item(4, "PcoreDegreeInput1", "Input").Tag(1).Runs(GeneralizedCores[0]),
    Item(4, "PcoreDegreeOutput1", "Output").Tag(2).Runs(GeneralizedCores[1]),
    Item(4, "PcoreDegreeAll1", "All").Tag(3).Runs(GeneralizedCores[2]),
    Item(4, "PcoreDegreeInOut1", "Input+Output").Tag(4).Runs(GeneralizedCores[3]),
    Item(4, "PcoreDegreeMax1", "Max(Input,Output)").Tag(11).Runs(GeneralizedCores[10]),
    Item(3, "PcoreSum1", "Sum"),
    Item(4, "PcoreSumInput1", "Input").Tag(5).Runs(GeneralizedCores[4]),
    Item(4, "PcoreSumOutput1", "Output").Tag(6).Runs(GeneralizedCores[5]),
    Item(4, "PcoreSumAll1", "All").Tag(7).Runs(GeneralizedCores[6]),
    Item(4, "PcoreSumMax1", "Max(Input,Output)").Tag(12).Runs(GeneralizedCores[11]),
    Item(3, "PcoreMax1", "Max"),
    Item(4, "PcoreMaxInput1", "Input").Tag(8).Runs(GeneralizedCores[7]),
    Item(4, "PcoreMaxOutput1", "Output").Tag(9).Runs(GeneralizedCores[8]),
    Item(4, "PcoreMaxAll1", "All").Tag(10).Runs(GeneralizedCores[9]),
    Item(2, "AllVertices1", "Distribution of Distances*")
        .Shown(HideInLarge)
        .Runs(DistanceDistribution),
    Item(2, "Getdiagonal1", "Get Loops").Runs(network_vector_items::Loops),
    Item(1, "CreatePermutation1", "Create Permutation").Shown(HideInLarge),
    Item(2, "Depthfirst1", "Depth first"),
    Item(3, "Strong4", "Strong").Runs(DepthFirstStrong),
    Item(3, "Weak4", "Weak").Runs(DepthFirstWeak),
    Item(2, "Breadthfirst1", "Breadth first"),
    Item(3, "Strong5", "Strong").Runs(BreadthFirstStrong),
    Item(3, "Weak5", "Weak").Runs(BreadthFirstWeak),
    Item(2, "Heuristic1", "Core + Degree").Runs(CoreDegreeNumbering),
    Item(2, "ReverseCuthillMcKee1", "Reverse Cuthill-McKee").Runs(CuthillMcKee),
    Item(1, "CreateHierarchy1", "Create Hierarchy").Shown(HideInLarge),
    Item(2, "AcyclicSymmetric1", "Symmetric-Acyclic").Runs(SymmetricAcyclic),
    Item(2, "Clustering1", "Clustering*")
        .Runs(&Clustering1Click, HierarchicalClusteringEpsCode)
        .When(&OptionsConnected),
    Item(2, "ClusteringwithRelationalConstraint1", "Clustering with Relational Constraint"),
    Item(3, "Run4", "Run").Runs(&Run4Click, RelationalConstraintCode).When(&OptionsConnected),
    Item(3, "MakePartition3", "Make Partition"),
    Item(4, "Threshold1", "using Threshold determined by Vector").Runs(ClusteringThreshold),
    Item(4, "SizeofCluster1", "with selected Size of Clusters").Runs(ClusteringSize),
    Item(3, "MakeHierarchy2", "Extract Subtree as Hierarchy").Runs(SubtreeHierarchy),
    Item(1, "N2ModeNetwork1", "2-Mode Network"),
    Item(2, "N2Mode5", "Partition into 2 Modes").Runs(network_vector_items::ModesPartition),
    Item(2, "N2Mode4", "Transpose 2-Mode").Runs(TransposeTwoMode),
    Item(2, "N2Modeto1Mode1", "2-Mode to 1-Mode"),
    Item(3, "Rows1", "Rows").Runs(product_items::Rows),
    Item(3, "Columns1", "Columns").Runs(product_items::Columns),
    Item(3, "Special1", "Special"),
    Item(4, "Rowsmin1", "Rows (min)").Runs(product_items::RowsMin),
    Item(4, "Columnsmin1", "Columns (min)").Runs(product_items::ColumnsMin),
    Item(4, "Rowsmax1", "Rows (max)").Runs(product_items::RowsMax),
    Item(4, "Columnmax1", "Columns (max)").Runs(product_items::ColumnsMax),
    Item(3, "Normalize1Mode1", "Normalize 1-Mode"),
    Item(4, "Geo1", "Geo").Runs(ByLoopsGeo),
    Item(4, "Input20", "Input").Runs(ByLoopsInput),
    Item(4, "Output21", "Output").Runs(ByLoopsOutput),
    Item(4, "Min2", "Min").Runs(ByLoopsMin),
    Item(4, "Max3", "Max").Runs(ByLoopsMax),
    Item(4, "MinDir1", "MinDir").Runs(ByLoopsMinDir),
    Item(4, "MaxDir1", "MaxDir").Runs(ByLoopsMaxDir),
    Item(3, "RowsCols1", "Rows=Cols").Runs(TwoModeRowsEqualCols),
    Item(3, "Cols01", "Cols=0").Runs(TwoModeColsZero),
    Item(3, "IncludeLoops1", "Include Loops").Shows(&RememberedValues::TwoModeIncludeLoops),
    Item(3, "MultipleLines2", "Multiple Lines").Shows(&RememberedValues::TwoModeMultipleLines),
    Item(2, "Core1", "Core"),
    Item(3, "N2Mode6", "2-Mode").Runs(TwoModeCore),
    Item(3, "Value2Mode1", "Valued 2-Mode Core").Runs(ValuedTwoModeCore),
    Item(3, "N2ModeOverview1", "2-Mode Review").Runs(TwoModeCoreReview),
    Item(3, "N2ModeBorder1", "2-Mode Border").Runs(TwoModeCoreBorder),
    Item(2, "ImportantVertices1", "Important Vertices").Runs(ImportantVertices),
    Item(2, "Info4", "Info").Runs(TwoModeInfo),
    Item(1, "MultipleRelationsNetwork1", "Multiple Relations Network"),
    Item(2, "RemoveallRelationsexcept1", "Select Relation(s) into One Network")
        .Runs(SelectRelationsItem),
    Item(2, "SelectNetwork1", "Extract Relation(s) into Separate Network(s)")
        .Runs(ExtractRelationsItem),
    Item(2, "CanonicalNumbering1", "Canonical Numbering").Runs(CanonicalRelations),
    Item(2, "Generate3ModeNetwork1", "Generate 3-Mode Network")
        .Shown(HideInLarge)
        .Runs(ThreeModeNetwork),
    Item(2, "LineValuesRelationNumber1", "Line Values -> Relation Numbers").Runs(ValuesToRelations),
    Item(2, "RelationNumbersLineValues1", "Relation Numbers -> Line Values")
        .Runs(RelationsToValues),
    Item(2, "ChangeRelationNumberLabel1", "Change Relation Number - Label")
        .Runs(ChangeRelationItem),
    Item(2, "MultipleRelations1", "Info").Runs(RelationsInfo),
    Item(1, "TemporalNetwork1", "Temporal Network").Shown(HideInLarge),
    Item(2, "GenerateinTime1", "Generate in Time"),
    Item(3, "All17", "All").Runs(NetworksInTimeAll),
    Item(3, "OnlyDifferent1", "Only Different").Runs(NetworksInTimeOnlyDifferent),
    Item(3, "Interval1", "Interval").Runs(NetworksInTimeInterval),
    Item(2, "Info7", "Info").Runs(TemporalInfo),
    Item(1, "AcyclicNetwork1", "Acyclic Network"),
    Item(2, "RelinkingIndex1", "Info").Runs(AcyclicInfo),
    Item(2, "CreatePartition3", "Create Partition"),
    Item(3, "DepthPartition1", "Depth Partition"),
    Item(4, "Acyclic1", "Acyclic").Runs(DepthPartition),
    Item(4, "Genealogy21", "Genealogical").Shown(HideInLarge).Runs(GenealogicalLayers),
    Item(4, "DAGWuad2", "Generational").Shown(HideInLarge).Runs(GenerationalLayers),
    Item(3, "StoreSourceVerticestoPartition1", "Select First Vertices").Runs(FirstVertices),
    Item(3, "SelectSinkVertices1", "Select Last Vertices").Runs(LastVertices),
    Item(2, "CreatePermutation2", "Create Permutation").Shown(HideInLarge),
    Item(3, "opologicalSort1", "Topological Ordering").Runs(TopologicalOrdering),
    Item(3, "Beckersheuristics1", "Becker's Heuristic").Runs(BeckerNumbering),
    Item(2, "CreateWeightedNetworkPlusVector1", "Create Weighted Network + Vector"),
    Item(3, "TraversalWeights1", "Traversal Weights"),
    Item(4, "PathsCountMethod1", "Search Path Count (SPC)").Runs(SearchPathCount),
    Item(4, "SPLCMethod1", "Search Path Link Count (SPLC)").Runs(SearchPathLinkCount),
    Item(4, "SPNC1", "Search Path Node Pair (SPNP)").Runs(SearchPathNodePair),
    Item(4, "NormalizationofWeights1", "Normalization of Weights"),
    Item(5, "NormalizeFlow1", "Normalize - Flow")
        .Shows(&RememberedValues::NormalizeFlow)
        .Radio()
        .Checked(),
    Item(5, "LogarithmicWeights1", "Logarithmic Weights")
        .Shows(&RememberedValues::LogarithmicWeights)
        .Radio(),
    Item(5, "WithoutNormalization1", "Without Normalization")
        .Shows(&RememberedValues::WithoutNormalization)
        .Radio(),
    Item(5, "NormalizeMax1", "Normalize - Max").Shows(&RememberedValues::NormalizeMax).Radio(),
    Item(3, "ProbabilisticFlow1", "Probabilistic Flow").Runs(ProbabilisticFlow),
    Item(2, "CreateSubNetwork1", "Create (Sub)Network"),
    Item(3, "CPM1", "Critical Path Method - CPM").Runs(CriticalPathMethod),
    Item(3, "MainPaths1", "Main Paths"),
    Item(4, "GlobalSearch1", "Global Search"),
    Item(5, "Global2", "Standard").Runs(GlobalMainPath),
    Item(5, "Global1", "Key-Route").Runs(KeyRouteGlobalMainPath),
    Item(5, "hroughVerticesinCluster2", "Through Vertices in Cluster")
        .Runs(GlobalMainPathThroughCluster),
    Item(4, "LocalSearch1", "Local Search"),
    Item(5, "Forward1", "Forward").Runs(ForwardLocalMainPath),
    Item(5, "Backward1", "Backward").Runs(BackwardLocalMainPath),
    Item(5, "Local1", "Key-Route").Runs(KeyRouteLocalMainPath),
    Item(5, "hroughVerticesinCluster1", "Through Vertices in Cluster")
        .Runs(LocalMainPathThroughCluster),
    Item(4, "MarkMainMulti1", "Mark Main Paths as Multirelational Network")
        .Shows(&RememberedValues::MarkMainPaths)
        .Checked(),
    Item(2, "Transform5", "Transform"),
    Item(3, "PreprintTransformation1", "Preprint Transformation").Runs(Preprint),
    Item(3, "Addsourcesink1", "Add Source and Sink").Runs(AddSourceAndSink),
    Item(2, "PlusPartition1", "+ Partition"),
    Item(3, "GeneticStructure1", "Create Vectors with Genetic Structure").Runs(GeneticStructure),
    Item(1, "SignedNetwork1", "Signed Network"),
    Item(2, "SetAllPositiveLineValuesto1Negativeto11",
         "Set All Positive Line Values to 1, Negative to -1")
        .Runs(SignedLineValuesToOne),
    Item(2, "CreatePartition1", "Create Partition"),
    Item(3, "Louvainmethod1", "Louvain method"),
    Item(4, "MultiLevelCoarseningSingleRefinement2", "Multi-Level Coarsening + Single Refinement")
        .Runs(SignedLouvain),
    Item(4, "MultiLevelCoarseningMultiLevelRefinement2",
         "Multi-Level Coarsening + Multi-Level Refinement")
        .Runs(SignedLouvainMultiLevel),
    Item(3, "LabelPropagation3", "Label Propagation"),
    Item(4, "Standard2", "Standard"),
    Item(5, "RandomStart3", "Random Start").Runs(SignedLabelPropagation),
    Item(5, "OptimizePartition3", "Optimize Partition").Runs(SignedLabelPropagationOptimize),
    Item(4, "Fast2", "Fast"),
    Item(5, "RandomStart4", "Random Start").Runs(SignedFastLabelPropagation),
    Item(5, "OptimizePartition4", "Optimize Partition").Runs(SignedFastLabelPropagationOptimize),
    Item(3, "StructuralBalanceMethod1", "Structural Balance Partitioning")
        .Runs(&StructuralBalanceMethod1Click)
        .When(&OptionsConnected),
    Item(3, "OptimizeMoraleIndex1", "Zeleny Approach*").Shown(HideInLarge).Runs(MoraleItem),
    Item(2, "Info6", "Info"),
    Item(3, "Str1", "Structural Balance Inconsistency").Runs(BalanceInconsistency),
    Item(3, "MoraleScores1", "Zeleny Indices").Runs(ZelenyIndices),
    Item(3, "SignedModularity1", "Signed Modularity").Runs(SignedModularityInfo),
    Item(3, "SeignedEIIndices1", "Signed E-I Indices").Runs(SignedEIIndicesInfo),
    Item(1, "Info1", "Info"),
    Item(2, "General1", "General").Runs(GeneralInfo).Key("F7"),
    Item(2, "Indices1", "Indices").Runs(NetworkIndices),
    Item(2, "LineValues1", "Line Values").Runs(LineValuesInfo),
    Item(2, "LineRank1", "Line -> Rank of its Value").Runs(LineRank),
    Item(2, "VertexLabelVertexNumber1", "Vertex Label -> Vertex Number")
        .LargeCaption("VertexID -> Vertex Number")
        .Tag(1)
        .Runs(&VertexLabelVertexNumber1Click),
    Item(2, "TriadicCensus1", "Triadic Census").Runs(TriadicCensus),
    Item(2, "DegreeAssortativity1", "Degree Assortativity"),
    Item(3, "InIn1", "Input-Input").Runs(AssortativityInIn),
    Item(3, "InOut2", "Input-Output").Runs(AssortativityInOut),
    Item(3, "OutputInput1", "Output-Input").Runs(AssortativityOutIn),
    Item(3, "OutputOutput1", "Output-Output").Runs(AssortativityOutOut),
};

} // namespace

// The rows form a tree by order and depth alone. Random1 at depth 1, ErdosRenyi1 at 2, Undirected1
// at 3 and General2 at 4 give Create Random Network > Bernoulli/Poisson > Undirected > General, so
// moving a row can put it under another submenu. Designer names matter too: KNeighboursCommand
// looks up kNeighbours1 by name.
std::span<const MenuRow> NetworkMenuRows() {
    // The span takes its length from the array, so an added row needs no count changed. It refers
    // to the table without copying it, and the table lasts as long as the program, so callers may
    // keep the span.
    return NetworkMenuTable;
}

} // namespace vanzo
