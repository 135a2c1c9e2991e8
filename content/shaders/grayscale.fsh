// Drains the colour: grayScalability 0 changes nothing, 1 leaves only grey.
#ifdef GL_ES
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float grayScalability;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(color.rgb, vec3(luminance), grayScalability), color.a);
}
