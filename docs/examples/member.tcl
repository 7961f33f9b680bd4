# Project material "core"
# C40 confined (Mander, Priestley & Park 1988), GB 50010-2010 tension; N, mm, MPa
# fc,r = fck = 26.8 N/mm², ft,r = ftk = 2.39 N/mm², Ec 32500 N/mm²; characteristic strengths, GB 50010-2010 Table 4.1.3
# Confinement: rho_s 0.012319971190548208, fyh 400 N/mm², ke 0.7343042943897884, eps_su 0.09; from a rectangular section b 600 x h 600 mm, cover 40, hoops of 10 at 100 with 4 legs along x and 4 along y, 4 bars of 25 a face: rho_x 0.006159985595274104, rho_y 0.006159985595274104
# Concrete04's tension: linear to ft at ft/Ec, then an exponential decay to 0.21 ft at 5 epst, where the code's curve meets it
uniaxialMaterial Concrete04 1 -37.64120549489705 -0.0048072299233932235 -0.020495926202145878 32500 2.39 0.0005202573536116654 0.2099715118364622
# Project material "cover"
# C40, GB 50010-2010 curves; N, mm, MPa
# fc,r = fck = 26.8 N/mm², ft,r = ftk = 2.39 N/mm², Ec 32500 N/mm²; characteristic strengths, GB 50010-2010 Table 4.1.3
# ConcreteD's tension is its own: n x / (n - 1 + x^n) rising and x / (alphat (x - 1)^2 + x) falling, where the code has 1.2 x - 0.2 x^6 and (x - 1)^1.7; at 5 epst it holds 0.149 ft, the code's curve 0.210 ft
uniaxialMaterial ConcreteD 2 -26.8 -0.0015904219224614812 2.39 0.0001040514707223331 32500 1.1698440787057018 1.7821752000000002
# Project material "slab C30"
# C30, GB 50010-2010 curves; N, mm, MPa
# fc,r = fck = 20.1 N/mm², ft,r = ftk = 2.01 N/mm², Ec 30000 N/mm²; characteristic strengths, GB 50010-2010 Table 4.1.3
# ConcreteD's tension is its own: n x / (n - 1 + x^n) rising and x / (alphat (x - 1)^2 + x) falling, where the code has 1.2 x - 0.2 x^6 and (x - 1)^1.7; at 5 epst it holds 0.199 ft, the code's curve 0.273 ft
uniaxialMaterial ConcreteD 3 -20.1 -0.0014711280049382203 2.01 9.476309306647524e-05 30000 0.7504213708935016 1.2605111999999998
