"""The six item pictures of the enchant screen, pixel sprites drawn by the set's rules (pixels.py)."""

import math

from pixels import drawn, hexrgb, mix, radial_ground, ramp, smoothstep

ITEM = 48

# Materials, each shadow, base, light, highlight (pixels.ramp).
STEEL = ramp("#3a4250", "#7c8796", "#c2cad4", "#f6f7f2")
BLACK_STEEL = ramp("#101218", "#272c38", "#4a5262", "#a9b1bd")
BRONZE = ramp("#4e2410", "#8e4c1c", "#c98a34", "#f6cf78")
BONE = ramp("#6e4e3a", "#b08e68", "#e2cc9e", "#fbf3da")
RED = ramp("#4a0a10", "#8e1818", "#c8361e", "#f47a46")
GRIP = ramp("#4a2a1c", "#8a5432", "#bc8350", "#e8b878")
LEATHER = ramp("#1c1418", "#3a2a28", "#5e4638", "#8c6c52")
INSIDE = ramp("#07090a", "#121614", "#1e2421", "#2c3430")  # the dark inside of a helmet or a collar
AMBER = ramp("#b0400e", "#f07a1a", "#ffbe46", "#fff2b8")


def shades(letters, material):
    """Legend entries: the letters for a material's shadow, base, light and highlight."""
    return dict(zip(letters, material))


# Steel in the red glow, for the tines nearest it.
STEEL_IN_GLOW = ramp("#423f4c", "#868692", "#cac8cc", "#f9f6ee")

SWORD = [
    "................................................",
    "................................................",
    "................................................",
    "......................................h.........",
    ".....................................h..........",
    "....................................hf..........",
    "...................................hgf..........",
    "...................................hf...........",
    "..................................hgf...........",
    ".................................hgf........g...",
    ".................................hgf.....hhf....",
    "................................hgf....hhfe.....",
    "...............................hggf..hhfee......",
    "...............................hgf.hhffe........",
    "..............................hgf.hffee.........",
    ".............................hggohffe...........",
    "............................43goffee............",
    "...........................433offe..............",
    ".............n............433o22e...............",
    "............nl...........433o221................",
    "............nml.........4334221.................",
    "............nml........4334221..................",
    "............nmml......4334221...................",
    "............nmml.....4334221....................",
    "............nmmml...4334221.....................",
    ".............nmmml.4334221......................",
    ".............nmmmmlo34221.......................",
    "..............nmmmmlo221........................",
    "...............nmmmmmo1.........................",
    "...............onmmllm..........................",
    "...............3omllllm.........................",
    "..............ac2okllllm........................",
    ".............dcab2okllllmm......................",
    "............dacba...klllllmm....................",
    "...........accaa.....kklllllmk..................",
    "..........dcaba........kkkkkk...................",
    ".........dacba..................................",
    ".......44ccaa...................................",
    ".....33o43ba....................................",
    "....3443o22.....................................",
    "...34W432o1.....................................",
    "...344322.......................................",
    "...333221.......................................",
    "...222211.......................................",
    "....1111........................................",
    "................................................",
    "................................................",
    "................................................",
]


def sword():
    """The weapon being enchanted, corner to corner: a long pale blade, a bright edge and a lit
    bevel toward the light, a ridge, a dark bevel away from it, whose ridge turns into a dark
    line that opens into a narrow V, parting two mirrored tines that run on to sharp points in
    the glow; a crescent guard near the middle, horns toward the point, lit on the upper horn
    and shaded on the lower; a short wrapped grip, a steel collar and a round steel pommel."""
    # Dark maroon rather than black, so the outline still parts the sword from the ground.
    ground = radial_ground(ITEM, ITEM, hexrgb("#702014"), hexrgb("#360b0e"), centre=(1.0, 0.0), reach=1.2)
    return drawn(SWORD, {**shades("1234", STEEL), **shades("efgh", STEEL_IN_GLOW), **shades("abcd", GRIP), **shades("klmn", STEEL)}, ground)


# Bone in the amber stone's light, for the limbs next to the grip.
BONE_IN_GLOW = ramp("#824a2d", "#c38851", "#ebc884", "#fcf3d0")

BOW = [
    "................................................",
    "................................................",
    ".......................ddcb.....................",
    "...................4433odccb....................",
    ".................443322occba....................",
    "................44332211...n....................",
    "...............44332b.......n...................",
    "..............44332b.........n..................",
    ".............44332b...........n.................",
    ".............44332b............n................",
    "............44332b..............n...............",
    "............44332b...............n..............",
    "............44332b................n.............",
    "...........443322b.................n............",
    "...........443322b..................n...........",
    "...........443322b...............4...n..........",
    "...........443322b...........d..42....n.........",
    "............lkkjji..........dc.432.....n........",
    "...........dddccba......4..dcc4332......n.......",
    "......ss...ddcccba.....43.dccc3332.......n......",
    ".....srr...dccbbba....433dcccc3332........n.....",
    "....srrr...ccbbbaa...4222bbbbb2222.........n....",
    "...Wrrrrs.oooooooo...ooooooooooooo..........n...",
    "..srrrrrrzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzdc..",
    "..pqqqqqqryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyba..",
    "...pqqqqp.oooooooo...ooooooooooooo..........n...",
    "....pqqq...lkgggji...2333ccccc3333.........n....",
    ".....pqq...kghhhgi....233bbbbc3331........n.....",
    "......pp...ghWhhgf.....23.bbbc3331.......n......",
    "...........ghhhhgf......2..bbc2331......n.......",
    "...........fghhgfe..........bc.231.....n........",
    "...........kfggfei...........b..21....n.........",
    "............kfeeji...............2...n..........",
    "...........llkkjjb..................n...........",
    "...........llkkjjb.................n............",
    "............llkkjb................n.............",
    "............llkkjb...............n..............",
    "............llkkjb..............n...............",
    ".............44332b............n................",
    ".............44332b...........n.................",
    "..............44332b.........n..................",
    "...............44332b.......n...................",
    "................44332211...n....................",
    ".................333322odccb....................",
    "...................3333occcb....................",
    ".......................cbba.....................",
    "................................................",
    "................................................",
]


def bow():
    """The bow that takes the sword's place, drawn at full pull: bone-white limbs arcing down
    the left side, lit along their outer curve, a thin red line inlaid along the inner edge and
    red caps on the curled tips, a red grip above the arrow and a big amber stone set in the bone
    below it, its light warming the limbs and the ground left of the centre; the string a line of
    light straight from each tip to the nock, clear of the limbs; and the nocked arrow: a steel
    head clear of the grip, and one fletching of two mirrored bone vanes, the middle tooth of
    each red, their saw-toothed backs rising toward the nock, the shaft running through them,
    filling the right half."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3c0a0d"), hexrgb("#160305"), centre=(0.4, 0.5), reach=0.8)

    stone = (14.5, 29.5)  # the centre of the stone, in pixels

    def ground(x, y):
        # The stone's light on the ground: a bright core in a wide, smooth falloff.
        d = math.hypot(x + 0.5 - stone[0], y + 0.5 - stone[1])
        c = base(x, y)
        for colour, strength, radius in ((AMBER[0], 0.7, 22), (AMBER[1], 0.75, 13), (AMBER[2], 0.5, 8)):
            c = mix(c, colour, strength * (1 - smoothstep(d / radius)))
        return c

    legend = {**shades("1234", BONE), **shades("ijkl", BONE_IN_GLOW), **shades("abcd", RED), **shades("efgh", AMBER),
              **shades("pqrs", STEEL), **shades("wxyz", GRIP), "n": hexrgb("#f6e6c4")}
    return drawn(BOW, legend, ground, hairline="n")


# The dark grey of the shoulder and skirt plates, a step lighter than the black cuirass so
# the lames stay apart from it.
PLATE_GREY = ramp("#1c1f27", "#3a404c", "#6e7684", "#dcdfdc")

ARMOUR = [
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "........................................888887777777777o........................................",
    "....................................88877777666666557766677o....................................",
    ".................................8887766666655kkkkkk5555556677o.................................",
    "................................88776655555555kkkkkkkkkkkk55666o................................",
    "..............................77o777555jjjjjjjjjjjjjjjjjjkkk776o7o..............................",
    "............................7777o777755iiiiiiiiiiiiiiiiii888777o777o............................",
    "..........................7777888oo7777777iiiiiiiiiiii8887755oo777777o..........................",
    "........................77778888777oooo777777777777777766oooo7777788777o........................",
    "......................7777888777777776oooooooooooooooooooo666777777788777o......................",
    ".....................77788877777777766o333311114133333333o6666777777778877o.....................",
    "...................777888777777777666ooWW4441114133333333oo66667777777778877o...................",
    "..................777887777777777666o34W4444111413334433332o66667777777777777o..................",
    "................7778887777777777666o334W33311114133343333322o666677777777778877o................",
    "...............7778877777777777666o33443333111141333333333222o666677777777777777o...............",
    "..............7788877777777777666o3344333322111413333333322222o666677777777777777o..............",
    "............77788777777777777666o333443333221114133333332222221o6666677777777777777o............",
    "...........77788777777777777666o33334433322211141333333322222111o6666677777777777777o...........",
    "..........77887777777777777666o3333343333222211413333332222221111o6666677777777777777o..........",
    ".........77887777777777777666o333333433322221114133332222222111111o6666677777777777777o.........",
    "........77887777777777777666o33333333332222211141333222222211111111o6666677777777777777o........",
    "........7787777777777777666o2333333333222221111312222222221111111113o666666777777777777o........",
    ".......7777777777777cbb666oo2333333333222221111312222222221111111113oo666cbb777777777777o.......",
    "......77777777777777bba6oo7o2333333322222211111312222222211111111113o7oo6bba6677777777777o......",
    "......77777777777777baao777o2333333222222111111312222221111111111113o777obaa6667777777777o......",
    ".....77777777777776666o77755o33332222222111111131222221111111111111o55777o6666666777777777o.....",
    ".....777777777776666oo77755oo22222222221111111131222111111111111113oo55777oo66666666777777o.....",
    ".....7777777766666oo777755o7o21111222211111111131111111111111111113o7o557777oo666666667777o.....",
    "....777777666666oo777755oo77o21111122111111111131111111111111111113o77oo557777oo66666666677o....",
    "....777666655ooo7777755o77755o111111111111111113111111111111111111o55777o5577777ooo55666667o....",
    "....7755ooooo777777555o7777ooo111111111111111113111111111111111111ooo7777o555777777ooooo555o....",
    "....oooo887777777555oo7777o77o111111111111111113111111111111111111o67o7777oo555777777777oooo....",
    "......777777776655oo77755o777.22222222222222222312222211111111111o.677o55777oo55557777777o......",
    "......7777666666oo777755o7755.22222222222222222312222211111111111o.5577o557777oo555555777o......",
    "......o666655ooo777755oo777oo.22222222222222222233333333333333333o.oo777oo557777ooo555555o......",
    ".......oooooo77cbb555o7777o...oo22222222222222223333333333333333oo...o7777o555cbb77oooooo.......",
    "........8877777bba5oo7777o.....4ooooooo222222222333333333oooooooo.....o7777oo5bba777777o........",
    "........7777755baao77755o......44444444oooooooooooooooooo3222222o......o55777obaa557777o........",
    "........o66665ooo77777oo.......344444444444444444443333333222111o.......oo77777ooo55555o........",
    ".........ooooo8877755o.........333333334433333333333222221111111o.........o5577777ooooo.........",
    "..........888777755oo..........333333333333322222222221111111111o..........oo55777777o..........",
    "..........7777555oo............333333333333322222222221111111111o............oo555777o..........",
    "..........oo55ooo..............33333333333332222222222111111ooooo..............ooo55oo..........",
    "............oo...............ggoooooooooo33322222222221ooooodcccooo...............oo............",
    ".............................fffffffffgggoooozzzzyyooooffoodcccbboo.............................",
    ".............................fffffffffffffffozffffxofffffoccccbbaao.............................",
    ".............................fffffffffffffffoyffffxofffffoobbbbaaoao............................",
    ".............................eeoooeeffffffffoyyyxxxoffffffooaaaaooao............................",
    "...............................888oooooooooooooooooooooooooaooooabaao...........................",
    "..............................8888888888888888888887777777occccbbbbao...........................",
    "..............................7777888888888888888877777777occccbbbbaao..........................",
    ".............................77777777777778888888877777777occbaccabcbo..........................",
    "............................777777777777777777777777776666occbaccaaccao.........................",
    "............................7777777777777777777766666666655ocbaccbaccbo.........................",
    "...........................77777777777777777777666666666655ocbadcbadcbao........................",
    "...........................66666777777777777776666666666655ocbadcbabccao........................",
    "............................6666666666666677766666666655555ocbabccabccbao.......................",
    "...........................oooooo66666666666655555555555555ocbabccaadcbao.......................",
    "...........................77777oooooooooo665555555555oooooocbabccbadccaao......................",
    "..........................777777777777777oooooooooooooo77777obabccbabccbao......................",
    "..........................7777777777777777777777777777766665obaadcbabdcbaao.....................",
    ".........................77777777777777777777777666666666665obaadcbaadccaao.....................",
    "........................777777777777777777777776666666666665ocaadccaadccbabo....................",
    "........................666666777777777777777766666666666655ocaadccbabccbaao....................",
    ".........................66666666666666667777666666666655555ocaadccbabdccbabo...................",
    "........................ooooooo666666666666655555555555555555obabccbaadccbaao...................",
    "........................777777ooooooooooo66655555555555ooooooobabccbaadccbaabo..................",
    ".......................777777777777777777oooooooooooooo777777obabdcbaabccbbabo..................",
    ".......................77777777777777777777777777777777766665obabdccbabdccbaabo.................",
    "......................777777777777777777777777766666666666665obabdccbaadccbaabo.................",
    "......................777777777777777777777777766666666666665obaadccbaadccbbabbo................",
    ".....................66666667777777777777777776666666666666555oaadccbaabdccbaabo................",
    "......................6666666666666666667777766666666666555555oaadccbaabdccbaabbo...............",
    ".....................ooooooo6666666666666666555555555555555555oaabccbbaadccbbaabo...............",
    ".....................7777777oooooooooooo6665555555555555oooooooaabcccbaadcccbaabbo..............",
    "....................77777777777777777777oooooooooooooooo777777oaabdccbaabdccbaabbo..............",
    "....................777777777777777777777777777777777777766666oaabdccbaabdccbbaabbo.............",
    "...................77777777777777777777777777776666666666666665oabdccbaabdcccbaabbo.............",
    "...................77777777777777777777777777766666666666666655oabdccbbaadcccbaaabbo............",
    "..................666666667777777777777777777666666666666666655oabdcccbaabdccbbaabbo............",
    "..................666666666666666666666777776666666666666555555oaadcccbaabdcccbaabbbo...........",
]


def armour():
    """The body armour of the light set, seen from the front and filling most of the frame, the
    one large item, drawn on a 96 x 96 grid so its pixels are as fine as the others': a low
    collar hugging the top of the cuirass round a wide, shallow neck hole seen from a little
    above, its far inner wall dark grey and its near rim bright; on each shoulder one curved
    plate sloping from the collar down and out, a highlight running along its curve, over three
    lames that follow it and grow smaller, a few bold red rivets, the right side a shade darker;
    a breastplate of two domed halves, each with a curved highlight at its upper left, a core
    shadow and reflected light at its rim, parted by a lit ridge, over a waist plate; a belt
    with a bronze buckle; a skirt of four lames sagging in the middle as bands round the body
    do seen from above, each lit along its upper edge, flaring and reaching the bottom edge; and
    a red cloth knotted at the belt's right end, hanging in folds over the lames."""
    ground = radial_ground(96, 96, hexrgb("#3e7e4a"), hexrgb("#0a2216"), centre=(1.0, 0.0), reach=1.25)
    legend = {**shades("1234", BLACK_STEEL), **shades("5678", PLATE_GREY), **shades("abcd", RED),
              **shades("efgh", LEATHER), **shades("ijkl", INSIDE), **shades("wxyz", BRONZE)}
    return drawn(ARMOUR, legend, ground, edges="b")


# Browner and less yellow than BRONZE, so the helmet reads as aged bronze, not gold.
HELMET_BRONZE = ramp("#2c1518", "#80472a", "#cc8644", "#f8d492")
# The hollow inside the shell: the bronze's own dark, not the ground's green, so it reads as
# the inside of the helmet rather than a hole through it.
HELMET_INSIDE = ramp("#0c0608", "#1a0e0e", "#2a1814", "#3e261c")

HELMET = [
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "...................ddddcccccbb..................",
    "................cdddddddcccccbbbb...............",
    "..............cddddWWdddcccccbbbbbb.............",
    ".............cdddWWddddccccccbbbbbba............",
    "............cddddddddcccccccbbbbbbba............",
    "...........ccdddddddccccccccbbbbbbbaa...........",
    "..........cccddddddccccccccbbbbbbbbaaa..........",
    "..........ccccdddcccccccccbbbbbbbbbaaa..........",
    ".........cccccccccccccccbbbbbbbbbbbaaaa.........",
    ".........ccccccccccccccbbbbbbbbbbbbaaaa.........",
    ".........bcccccccccccbbbbbbbbbbbbbbaaaaa........",
    "........bbccccccccbbbbbbbbbbbbbbbbbaaaaa........",
    "........abbbbbbbbbbbbbbbbbbbbbbbbbbaaaaaa.......",
    ".......ddddddddddddddddddddddddddddddcccc.......",
    "......dccccaccccaccccaccccaccccaccccabbbb.......",
    ".......bbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaaaa.......",
    ".......ddddddddddddddddddddddccccooooooood......",
    ".......dcoooooooooooooooooooobbbbobbbbbbbdc.....",
    "......dccooooooooooooooooooooobbboddddddccb.....",
    ".....dddWddddddddddddddddddddccccocccacccba.....",
    "....dccccccccccccccccccccccooccbbobbbbbbbba.....",
    "...dccccccccccccccccccccccodcobbbobbbbbbbba.....",
    "..dcccccccccccccccccccccccocaobbboooooobbbad....",
    "..cbbbbbbbbbbbbbbbbbbbbbbbboobbbbobbbbboooodc...",
    "...abbbbbbbbbbbbbbbbbbbbbbbbbbbbbodddddddcccb...",
    ".....abbobbobbobbobbobbobbbbbbbbbocccccacccba...",
    ".......aobbobbobbobbobbobbbbbbbbbobbbbbbbbbba...",
    "..........aabbbbbbbbbbbbbbbbbbbboobbbbbbbbbba...",
    ".............aaabbbbbbbbbbbbbbojjoooooobbbbbad..",
    ".................aaaabbbbbbbojjjjobbbbbooooood..",
    ".....................aaaaojjjjjjjoddddddddcccb..",
    "..........................jjjjjjjoccccccacccba..",
    "............................jjjjjobbbbbbbbbbba..",
    "...............................kkobbbbbbbbbbaa..",
    "................................koaaaaabbbbbba..",
    ".......................................aaaaaa...",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
]


def helmet():
    """A bronze helmet in side view, facing left: a round dome lit from the top left over a
    riveted brow band whose rolled lower lip catches the light over the dark eye slit; under
    the slit a broad visor plate, hinged on a ringed pivot at the side, reaches out to a point,
    lit along its top and pierced by a row of breathing slots; behind it the neck guard hangs
    from under the band in three riveted lames, each lapping over the one below along a seam
    that dips toward the back and stepping a little further out, so every lame shows a lit
    upper rim beyond the one above and a band of shade just under it; between visor and guard
    the dark inside of the shell shows."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#3a8272"), hexrgb("#0a2422"), centre=(0.42, 0.38), reach=0.85)
    # the inside takes its lighter three steps: the darkest would merge with the outline
    legend = {**shades("abcd", HELMET_BRONZE), **dict(zip("ijk", HELMET_INSIDE[1:]))}
    return drawn(HELMET, legend, ground)


# Pale steel with room below its highlight, so the plates keep their mid-tones; the heat only
# on the fingers' last plates, so the hand stays one metal and the glow reads as hot tips.
GAUNTLET_STEEL = ramp("#3c4552", "#7d8897", "#b4bdc8", "#e6e9ea")
HEAT = ramp("#a2220e", "#e8561a", "#ffa13a", "#fff0b2")

GAUNTLET = [
    "................................................",
    "................................................",
    "................................................",
    "...................................hh....hh.....",
    "..................................fgg...ggh.....",
    "..................................eef...eff.....",
    ".................................ooo...eef......",
    ".................................443.o.ooo......",
    "................................432.o.443..hh...",
    "................................321..432..ggh...",
    "......................32.......ooo.o.432oeff....",
    "......................322......443..321..eef....",
    "......................3321o21o432.o.ooooooo.....",
    "......................4oooo322432..443..443.....",
    ".......................321oo432...432..432ohh...",
    ".......................32113o432..432..321ofgg..",
    ".......................321134o432432..ooooeef...",
    ".......................3221344o431...443..ooo...",
    ".......................44212444o321..432o443....",
    ".......................4424o3433o321432..321....",
    "........................3334o3332o211...ooo.....",
    "......................3344444o2222o211..443.....",
    ".....................344433334o1211o21o432......",
    "....................22443333333o1111o...........",
    "...................ooo2133222222o1..............",
    "..................3444o112221111................",
    ".................344444o11211...................",
    "...............oo2243334o1111...................",
    "..............344oo113233o11....................",
    ".............344444o11223o1.....................",
    "............o2244344o1213o......................",
    ".........3344oo213344o111.......................",
    ".......43344444o11223o11........................",
    "......4444444344o11213o.........................",
    "......4jj44433344o1213o.........................",
    "......3jjj43333243o111..........................",
    ".......3jjj4332223o11...........................",
    "........3jjj3222213o............................",
    ".........3jjk322213.............................",
    "..........3jkk32111.............................",
    "...........2kkk3111.............................",
    "............2kk2211.............................",
    ".............2kk221.............................",
    "..............2211..............................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
]


def gauntlet():
    """A slender plated gauntlet lying from the lower left to the upper right: a flared cuff
    whose rolled rim shows the dark inside, curved lames down the forearm, a plate over the back
    of the hand and a knuckle plate, a thumb plate raised from the hand's side, and four fingers
    fanned a little, each of three plates with dark seams, the last plates hot from red to a
    white-hot tip; the heat lights the ground round them."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3f8a7c"), hexrgb("#0c2a26"), centre=(0.85, 0.15), reach=1.0)

    hot = [(x + 0.5, y + 0.5) for y, r in enumerate(GAUNTLET) for x, c in enumerate(r) if c in "efgh"]

    def ground(x, y):
        # The heat lights the ground round the hot plates themselves, so the aura follows the
        # fingertips instead of sitting as a blob beside them; a faint wide warmth joins them.
        d = math.hypot(x + 0.5 - 38, y + 0.5 - 9)
        warm = mix(base(x, y), hexrgb("#a8381c"), 0.55 * (1 - smoothstep(d / 17)))
        near = sum(math.exp(-((x + 0.5 - u) ** 2 + (y + 0.5 - v) ** 2) / 10) for u, v in hot)
        return mix(warm, hexrgb("#f0742a"), 0.8 * smoothstep(near / 5))

    legend = {**shades("1234", GAUNTLET_STEEL), **shades("efgh", HEAT), **dict(zip("jk", INSIDE[2:]))}
    return drawn(GAUNTLET, legend, ground)


# The boots' leather, near-black and barely warm, darker than their steel so the plate reads
# as metal laid over it and the red trim bleeding in through the JPEG stays dark, not brown.
BOOT_LEATHER = ramp("#0e0b0f", "#211a1d", "#44363a", "#6e584c")
# Their plate, gunmetal: dark so the pair stays dark, its white kept for the edges the light
# catches.
GREAVE = ramp("#0c0e14", "#272d3a", "#5d6779", "#eef1f4")
# The far boot's materials, a step darker and dimmer lit, so the pair reads as two boots in
# depth rather than one sprite twice.
FAR_GREAVE = ramp("#08090e", "#1c212b", "#464f5e", "#b4bcc8")
FAR_LEATHER = ramp("#09070a", "#171215", "#332a2b", "#504238")
FAR_RED = ramp("#3a080e", "#701418", "#a02a1a", "#d0603a")

# Two boots in profile with ground between them, so neither hides the other's toe or heel; the
# far one stands five rows higher, a little smaller and with a shorter toe, so it sits back.
# The red bands start on even rows so the JPEG's 2 x 2 colour sampling keeps them red.
BOOTS = [
    "................................................",
    "................................................",
    ".................................678888777665...",
    "................................8xxxxxxxxxxxx6..",
    ".........2344444332221.........788877666555555..",
    "........4xxxxxxxxxxxxx2........lkkjjjjjiiiiijk..",
    ".......34W44332222211111........qpppppnnnnnmm...",
    ".......hggffffffeeeeeefg.........pnnnnnnnmmm....",
    "........dcccccbbbbbbbaa..........lkjjjjjiiik....",
    ".........cbbbbbbbbaaaa...........jiiiiiiiiii....",
    ".........hgfffffeeeefg...........77765ojjik.....",
    "..........feeeeeeeeee............87656ojjiik....",
    "..........333221offeg............86756ojjiik....",
    "..........432212offeeg...........76556ojjiik....",
    "..........432212offeeeg..........65555ojjiik....",
    "..........422312offeeeg..........55555ojjiik....",
    "..........322112offeeeg..........77765ojjiiik...",
    "..........221111offeeeg..........87656ojjiiik...",
    "..........111111offeeeg..........86756ojjiiik...",
    "..........333221offeeeg..........87556ojjiik....",
    "..........432212offeeeg...........8766ojjiik....",
    "..........432212offeeg............8766ojjiik....",
    "...........42312offeeg............7656ojiik.....",
    "...........43112ofeeg.............7656ojiik.....",
    "...........43212ofeeg.............7656ojik......",
    "...........32212ofeeg.............7656ojik......",
    "...........32212ofeg..............6656oik.......",
    "............3212ofeg..............5555oik.......",
    "............3212oeg..............qpppnnnnm......",
    "............3212oeg..............pnnnnmmmm......",
    "............2212oeg...............lkjjjik.......",
    "............1111oeg..............lkiijjjik......",
    "...........dcccbbbba............lkkjjjjjik......",
    "...........cbbbbaaaa...........lkiijjjjjijk.....",
    "............hgfffeg..........67olkjjjjjjijk.....",
    "...........hgeefffeg........78W6okjjjjjjijk.....",
    "..........hgggffffeg.......78WW65ojjjjjiijk.....",
    ".........hgeeeffffefg.....78866555opppppnnm.....",
    ".......23ohgffffffefg....765555555pnnnnnmmm.....",
    "......34W2ogfffffeefg.....qpppppnnnm.776655.....",
    ".....34WW21offffffefg.....nnnnnmmmm..555555.....",
    "....34422111offfffeeg...........................",
    "...3432211111occccbba...........................",
    "..2221111111111cbbbbaaa.........................",
    "...dccccccbbba.332211...........................",
    "...bbbbbbaaaa..221111...........................",
    "................................................",
    "................................................",
]


def boots():
    """A pair of tall slim boots standing side by side in profile, toes to the left, the far one
    darker, smaller and set back: a flared leather cuff round the dark opening, its rim white
    steel, a red band round it; a rounded knee plate over a riveted gunmetal shin plate, lit white
    along the front, with the dark leather calf behind swelling and narrowing to a slim ankle
    under a red strap; a creased leather instep sloping to a long pointed steel toe cap, a thick
    red sole lit along its top, and a steel heel block apart from it under the arch."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#5aa898"), hexrgb("#12403a"), centre=(0.5, 0.45), reach=0.9)
    legend = {**shades("1234", GREAVE), **shades("efgh", BOOT_LEATHER), **shades("abcd", RED)}
    legend["x"] = INSIDE[0]  # down into the open cuff
    legend |= {**shades("5678", FAR_GREAVE), **shades("ijkl", FAR_LEATHER), **shades("mnpq", FAR_RED)}
    return drawn(BOOTS, legend, ground)
